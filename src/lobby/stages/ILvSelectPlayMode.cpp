/*
 * Shows the play mode's lock and passes taps to its callback.
 */
#include "src/lobby/stages/ILvSelectPlayMode.h"

namespace game {

void ILvSelectPlayMode::start() {
    if (nodeUnLockPlayMode) nodeUnLockPlayMode->setPositive(false);
}

void ILvSelectPlayMode::onClick() {
    if (callBack) callBack();
}

}  // namespace game
