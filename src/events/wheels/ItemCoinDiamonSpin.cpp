/*
 * Sets a currency slice through the base class, then writes its amount to the label if there is
 * one.
 */
#include "src/events/wheels/ItemCoinDiamonSpin.h"

#include <string>

namespace game {

void ItemCoinDiamonSpin::setData(int value_, RewardTypeInGame reward_) {
    ILvItemGoldSpin::setData(value_, reward_);
    if (engine::Text* text = textValue.get()) text->setText(std::to_string(value_));
}

}  // namespace game
