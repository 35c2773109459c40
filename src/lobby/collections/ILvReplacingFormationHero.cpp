/*
 * Hands a tapped cell to the replacement window's instance; with no instance the tap does nothing.
 */
#include "src/lobby/collections/ILvReplacingFormationHero.h"

#include "src/lobby/collections/PopupReplacingFormationHero.h"

namespace game {

void ILvReplacingFormationHero::onClick() {
    if (PopupReplacingFormationHero* popup = PopupReplacingFormationHero::instance()) popup->onCellClicked(this);
}

}  // namespace game
