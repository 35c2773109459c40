#pragma once
// One offer row of the black market: the reward, its price in diamonds or gold, and sold out once bought.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/shop/rows/BlackMarketRecords.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvBlackMarket : public engine::Behaviour {
public:
    engine::Ref<ItemNode> nodeIconDiamond_Gold;
    engine::Ref<engine::Transform> itemResourceContainer;
    engine::Ref<engine::Button> buttonPrice;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::GameObject> markerSoldOut;
    BlackMarketPackageItem packageItem;
    int itemIndex = 0;
    RewardType rewardType = RewardType::HeroFragment;

    void setData(const BlackMarketPackageItem& offer, int index);
    void refreshState();
    // Pays, marks the row bought and grants through the reward list; refused once bought.
    void onClick();
};

}  // namespace game
