#pragma once
// Sizes a background image to cover its area on any screen shape, keeping the picture's proportions: the
// picture fills the height and overflows the width when the screen is at most as wide (relative to its
// height) as the picture, and fills the width otherwise. The test reads the screen's aspect even when the
// area is the parent's rectangle.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class ImageSizeFitter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  // defaults to the image on the same object
    bool autoFit = true;
    bool autoFitDelayed = true;         // one frame later, so layouts settle first
    bool matchFromParent = true;        // else the screen-matched design size

    void awake() override;
    void start() override;
    void fitImageSize();

private:
    static engine::Routine fitNextFrame(ImageSizeFitter* self);
};

}  // namespace game
