#pragma once
// One level row of the battle pass: the level and its free, standard and premium cells.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/shop/offers/ItemBattlePass.h"

namespace game {

class ILvBattlePass : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textLevelRequired;
    engine::Ref<ItemBattlePass> itemRewardFree;
    engine::Ref<ItemBattlePass> itemRewardStandard;
    engine::Ref<ItemBattlePass> itemRewardPremium;
    const BattlePassRewardInfo* battlePassRewardInfo = nullptr;

    void setData(const BattlePassRewardInfo& info);
};

}  // namespace game
