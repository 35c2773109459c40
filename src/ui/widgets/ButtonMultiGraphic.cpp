/*
 * Hands each state change to the base button first, then applies it to the extra graphics through
 * the shared tint functions, which pass over null entries.
 */
#include "src/ui/widgets/ButtonMultiGraphic.h"

#include "src/ui/widgets/ButtonTint.h"

namespace game {

void ButtonMultiGraphic::setColorTintNormal(engine::Color color) {
    // Changes a copy and sets it back whole, keeping the other state colours.
    engine::ColorBlock block = colors();
    block.normalColor = color;
    setColors(block);
}

void ButtonMultiGraphic::doStateTransition(SelectionState state, bool instant) {
    engine::Button::doStateTransition(state, instant);
    const engine::ColorBlock& block = syncColorTint ? colors() : m_ExtraColorBlock;
    for (engine::Graphic* graphic : listExtraGraphic) buttontint::fade(graphic, block, state, instant);
}

void ButtonMultiGraphic::instantClearState() {
    engine::Button::instantClearState();
    for (engine::Graphic* graphic : listExtraGraphic) buttontint::clear(graphic);
}

}  // namespace game
