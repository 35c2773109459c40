#pragma once
// One offer of the racing-dice black market: a package of lobby items at a discounted price in run coins
// or gems. A row sells once: after the purchase it shows sold out and refuses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvBlackMarketRacingDice : public engine::Behaviour {
public:
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textSaleOff;
    engine::Ref<ItemNode> nodeCurrency;
    engine::Ref<engine::Image> rewardContainer;
    engine::Ref<engine::GameObject> markerSoldOut;
    engine::Ref<engine::GameObject> frameSaleOff;
    engine::Ref<engine::Button> buttonBuy;
    PackageItem packageItem;
    bool isCoinPrice = true;
    float discount = 0;
    float price = 0;

    // The row for a package; the discount is drawn.
    void setData(const PackageItem& packageItem);
    // The same with a given discount.
    void setData(const PackageItem& packageItem, float discount);
    void onClickBuy();
    bool isSoldOut() const { return soldOut_; }
    int shownPrice() const { return static_cast<int>(price); }

private:
    bool soldOut_ = false;
};

}  // namespace game
