#pragma once
// A UI slider with a progress label and access to its fill picture.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SliderText : public engine::Behaviour {
public:
    engine::Slider* slider = nullptr;
    engine::Text* textProgress = nullptr;
    engine::Image* imageFill = nullptr;

    // Binds the slider of its object, the first label below it and the first image under the fill area.
    void reset();

    virtual float value() const { return slider ? slider->value() : 0.0f; }
    virtual void setValue(float newValue) {
        if (slider) slider->setValue(newValue);
    }
    void setText(std::string text) {
        if (textProgress) textProgress->setText(std::move(text));
    }
    void setImageFill(std::shared_ptr<engine::Sprite> sprite) {
        if (imageFill) imageFill->setSprite(std::move(sprite));
    }
    void setFillColor(engine::Color color) {
        if (imageFill) imageFill->setColor(color);
    }
};

}  // namespace game
