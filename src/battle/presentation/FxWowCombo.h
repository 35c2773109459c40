#pragma once
// The praise banner of a combo: its multiplier pictures show the combo's sprite (the first for a combo of 2)
// before the banner plays. A combo without a sprite keeps the pictures as they were.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/battle/presentation/FxWow.h"

namespace game {

class FxWowCombo : public FxWow {
public:
    // Set by the scene; imageMultiply2 may be absent.
    engine::Ref<engine::Image> imageMultiply1;
    engine::Ref<engine::Image> imageMultiply2;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteMultiply;

    void show(int combo, std::function<void()> onComplete);
};

}  // namespace game
