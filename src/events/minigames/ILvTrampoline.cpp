/*
 * Derives a trampoline's stage, target stage and success rate from its list place: index 7 gives 7
 * / 3 + 1 = stage 3, and a jumpingRange of 2 aims at stage 5, or 4 in a tower of 4.
 */
#include "src/events/minigames/ILvTrampoline.h"

#include <algorithm>

namespace game {

void ILvTrampoline::setData(int index, int stageCount) {
    stage = index / 3 + 1;
    stagesCanJump = std::min(actionData.jumpingRange + index / 3 + 1, stageCount);
    rateSuccess = actionData.successRate;
}

}  // namespace game
