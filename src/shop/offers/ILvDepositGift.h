/*
 * The row works from its own tier data, while the total and claimed state stay in
 * DepositGiftHelper. Call setData before refresh or a claim, as both depend on the tier and its
 * index.
 */
#pragma once
// One deposit-gift tier: its rewards and a claim button, priced until the total reaches it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ILvDepositGift : public engine::Behaviour {
public:
    // The text behind this key takes the formatted price as its argument.
    static constexpr const char* kPriceFormat = "depositGift.priceFormat";
    static constexpr const char* kClaimText = "depositGift.claim";
    static constexpr const char* kRewardDescription = "depositGift.rewardDescription";

    engine::Ref<engine::Transform> content;
    engine::Ref<ButtonText> buttonClaim;
    engine::Ref<engine::GameObject> markerSoldOut;
    // A copy, so the row does not depend on the caller's object.
    DepositGiftTier tier;
    // Position in listDepositMilestone, which also selects the saved claimed flag.
    int index = 0;
    ComponentTemplate<ILvPackageReward> prefabPackageReward;

    void setData(const DepositGiftTier& depositeMilestoneInfo, int tierIndex);
    void refresh();
    void onClickClaimReward();
};

}  // namespace game
