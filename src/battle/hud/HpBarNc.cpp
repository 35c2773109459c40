/*
 * Changes the fill's width alone: 0.25 of a maxWidth of 2 gives 0.5.
 */
#include "src/battle/hud/HpBarNc.h"

#include <algorithm>

namespace game {

void HpBarNc::setValue(float value) {
    engine::SpriteRenderer* fill = barFill.get();
    if (!fill) return;
    fill->setSize({std::clamp(value, 0.0f, 1.0f) * maxWidth, fill->size().y});
}

}  // namespace game
