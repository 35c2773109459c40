#pragma once
// A progress slider whose fill switches to its fulfilled picture and colour when the bar is full.
#include "src/ui/widgets/SliderText.h"
#include "src/ui/widgets/SpriteColor.h"

namespace game {

class SliderTextSpriteTrigger : public SliderText {
public:
    SpriteColor unfulfilled;
    SpriteColor fulfilled;

    float value() const override { return SliderText::value(); }
    // The picture first, then the slider's value.
    void setValue(float newValue) override {
        const SpriteColor& shown = newValue >= 1 ? fulfilled : unfulfilled;
        setImageFill(shown.sprite);
        setFillColor(shown.color);
        SliderText::setValue(newValue);
    }
};

}  // namespace game
