/*
 * Stores a slice's amount and reward kind for later reading.
 */
#include "src/events/wheels/ILvItemGoldSpin.h"

namespace game {

void ILvItemGoldSpin::setData(int value_, RewardTypeInGame reward_) {
    value = value_;
    reward = reward_;
}

}  // namespace game
