#pragma once
// The tint rule the game's buttons share: the state colour of a block times its multiplier, faded in
// unscaled time (at once when instant), alpha included.
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game::buttontint {

inline engine::Color stateColor(const engine::ColorBlock& block, engine::Selectable::SelectionState state) {
    using S = engine::Selectable::SelectionState;
    switch (state) {
        case S::Normal: return block.normalColor;
        case S::Highlighted: return block.highlightedColor;
        case S::Pressed: return block.pressedColor;
        case S::Selected: return block.selectedColor;
        case S::Disabled: return block.disabledColor;
    }
    return block.normalColor;
}

inline void fade(engine::Graphic* graphic, const engine::ColorBlock& block, engine::Selectable::SelectionState state, bool instant) {
    if (!graphic) return;
    graphic->crossFadeColor(stateColor(block, state) * block.colorMultiplier, instant ? 0.0f : block.fadeDuration, true, true);
}

inline void clear(engine::Graphic* graphic) {
    if (graphic) graphic->crossFadeColor(engine::Color::white(), 0, true, true);
}

}  // namespace game::buttontint
