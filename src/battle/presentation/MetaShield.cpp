/*
 * Shows or hides the shield counter and sets its text, skipping whichever scene reference is
 * empty.
 */
#include "src/battle/presentation/MetaShield.h"

namespace game {

void MetaShield::setAcativeShield(int shield) {
    if (engine::GameObject* counter = shieldCount.get()) counter->setActive(shield > 0);
}

void MetaShield::SetTextShield(const std::string& text) {
    if (engine::Text* label = textShield.get()) label->setText(text);
}

}  // namespace game
