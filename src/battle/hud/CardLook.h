#pragma once
// What the run's card views share: the pictures of grades, the stars and the flip that turns a face-down
// card up.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "src/data/design/UnitEnums.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class CardLook {
public:
    CardLook() = delete;

    static constexpr float kBlinkAlpha = 0.1f;
    static constexpr float kBlinkSeconds = 0.7f;
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kPulseScale = 1.4f;
    static constexpr float kFlashSeconds = 0.15f;

    // The art table's frame of a grade.
    static std::string framePath(Grade grade);
    // Sets image to the picture of path, when the art table has one.
    static void setPicture(engine::Image* image, const std::string& path);
    // Star i shown iff i < level, every star opaque; with blink the star of index level - 1 blinks for ever.
    static void showStars(const std::vector<engine::Image*>& listStar, int level, bool blink);
    // The flip: the face shown, a turn back to zero, a scale pulse, the flash fading; callback after the fade.
    static void flipOpen(ItemNode* nodeOpen, engine::Image* frameFade, std::function<void()> callback);
};

}  // namespace game
