#pragma once
// A gold or diamond slice: its amount as text.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/events/wheels/ILvItemGoldSpin.h"

namespace game {

class ItemCoinDiamonSpin : public ILvItemGoldSpin {
public:
    engine::Ref<engine::Text> textValue;

    void setData(int value_, RewardTypeInGame reward_) override;
};

}  // namespace game
