/*
 * Turns a combo into a sprite index, puts that sprite on both pictures and hands the callback on
 * to the base banner.
 */
#include "src/battle/presentation/FxWowCombo.h"

namespace game {

void FxWowCombo::show(int combo, std::function<void()> onComplete) {
    // With three sprites, combos 2 to 4 have one; 1 gives -1 and 5 gives 3, both out of range.
    const int index = combo - 2;
    if (index >= 0 && index < static_cast<int>(listSpriteMultiply.size())) {
        const std::shared_ptr<engine::Sprite>& sprite = listSpriteMultiply[static_cast<std::size_t>(index)];
        if (engine::Image* image = imageMultiply1.get()) image->setSprite(sprite);
        if (engine::Image* image = imageMultiply2.get()) image->setSprite(sprite);
    }
    FxWow::show(std::move(onComplete));
}

}  // namespace game
