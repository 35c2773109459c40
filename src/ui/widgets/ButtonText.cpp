/*
 * Lets the base button handle each state change, then tints the label and the extra graphics from
 * one block so that they fade alike.
 */
#include "src/ui/widgets/ButtonText.h"

#include "src/ui/widgets/ButtonTint.h"

namespace game {

void ButtonText::setColorTintNormal(engine::Color color) {
    engine::ColorBlock block = colors();
    block.normalColor = color;
    setColors(block);
}

void ButtonText::doStateTransition(SelectionState state, bool instant) {
    engine::Button::doStateTransition(state, instant);
    if (!m_Text) return;
    const engine::ColorBlock& block = syncColorTint ? colors() : m_TextColorBlock;
    buttontint::fade(m_Text, block, state, instant);
    for (engine::Graphic* graphic : listExtraGraphic) buttontint::fade(graphic, block, state, instant);
}

void ButtonText::instantClearState() {
    engine::Button::instantClearState();
    // Returns before the extra graphics too, matching doStateTransition, which tints none of them
    // without a label.
    if (!m_Text) return;
    buttontint::clear(m_Text);
    for (engine::Graphic* graphic : listExtraGraphic) buttontint::clear(graphic);
}

}  // namespace game
