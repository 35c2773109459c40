/*
 * The same row serves both membership types, chosen by membershipType before start. It listens for
 * purchases only while enabled, and its state is read again from MembershipHelper at each refresh
 * instead of being stored here.
 */
#pragma once
// One membership in its window: the one-time and daily rewards, and either the purchase at the store
// price or, while it runs, today's claim.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvMembership : public engine::Behaviour, public IEventListener<PurchaseSuccessEvent> {
public:
    // Takes the membership name and the days remaining.
    static constexpr const char* kStatusActive = "membership.statusActive";
    // Takes the membership name and the full length in days.
    static constexpr const char* kStatusOffer = "membership.statusOffer";
    static constexpr const char* kRewardDescription = "membership.rewardDescription";
    // Must match the child's name in the reward row prefab, or the claimed state is not shown.
    static constexpr const char* kMarkerName = "MarkerClaimed";

    MembershipType membershipType = MembershipType::Standard;
    engine::Ref<engine::Transform> layoutRewardOnce;
    engine::Ref<engine::Transform> layoutRewardDaily;
    engine::Ref<ItemNode> nodePurchase;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textStatus;
    // Not owned; null until start, and still null after it if no package is found, so users test
    // it.
    const ProductPackageAsset* packageAsset = nullptr;
    ComponentTemplate<ILvPackageReward> prefabPackageReward;
    // Kept apart from the daily rows because the two lists are marked by different conditions.
    std::vector<engine::Ref<ILvPackageReward>> listItemRewardOnce;
    std::vector<engine::Ref<ILvPackageReward>> listItemRewardDaily;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    // Redraws after any purchase, whatever the package, since refresh reads the whole state again.
    void OnEvent(PurchaseSuccessEvent) override { refresh(); }

    void onClickPurchase();
    void onClickClaimReward();
    void refresh();

private:
    void addRows(const std::vector<PackageItem>& items, engine::Transform* parent, std::vector<engine::Ref<ILvPackageReward>>& into);
    static void showClaimed(const std::vector<engine::Ref<ILvPackageReward>>& rows, bool claimed);
    // Keeps onEnable from refreshing before start has built the rows.
    bool started_ = false;
};

}  // namespace game
