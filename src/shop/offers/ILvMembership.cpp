/*
 * Runs one membership row from offer to daily claim. start finds the store package and builds the
 * reward rows once; refresh then redraws status, price, button and markers from MembershipHelper.
 * Buying only sends the request to IapHelper, and the row redraws on the purchase event, while a
 * daily claim is recorded and shown here directly.
 */
#include "src/shop/offers/ILvMembership.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/CommonUtils.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

void ILvMembership::start() {
    // membershipType is read here to choose the package and rewards, so it must be set before
    // start; a later change would leave the old rows in place.
    packageAsset = ProductPackageHelper::getPackageAsset(membershipType == MembershipType::Premium ? PackageType::MembershipPremium
                                                                                                  : PackageType::MembershipStandard);
    const MembershipReward& reward = MembershipHelper::getMembershipReward(membershipType);
    addRows(reward.listPackageRewardOnce, layoutRewardOnce.get(), listItemRewardOnce);
    addRows(reward.listPackageRewardDaily, layoutRewardDaily.get(), listItemRewardDaily);
    // Set only after the package and rows exist, since refresh uses both.
    started_ = true;
    refresh();
}

void ILvMembership::onEnable() {
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
    // The first enable comes before start, when there is nothing to redraw yet. Later enables
    // refresh, because purchases made while the row was disabled were not heard.
    if (started_) refresh();
}

void ILvMembership::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

// Instantiates one row per item and remembers it in the given list so that its marker can be
// switched later. Without a parent the list stays empty.
void ILvMembership::addRows(const std::vector<PackageItem>& items, engine::Transform* parent,
                            std::vector<engine::Ref<ILvPackageReward>>& into) {
    if (!parent) return;
    for (const PackageItem& item : items)
        if (ILvPackageReward* row = prefabPackageReward.instantiate(parent)) {
            row->setData(item, true, true);
            into.emplace_back(row);
        }
}

// The marker is looked up by child name in each row; rows destroyed or without such a child are
// skipped.
void ILvMembership::showClaimed(const std::vector<engine::Ref<ILvPackageReward>>& rows, bool claimed) {
    for (const auto& row : rows)
        if (row)
            if (engine::Transform* marker = row->transform()->find(kMarkerName)) marker->gameObject()->setActive(claimed);
}

void ILvMembership::refresh() {
    const bool claimedToday = MembershipHelper::isClaimedRewardMembershipToday(membershipType);
    showClaimed(listItemRewardDaily, claimedToday);
    // One-time rewards are marked by either record: today's claim, or the one-time list having
    // been claimed earlier.
    showClaimed(listItemRewardOnce, claimedToday || MembershipHelper::isClaimedListPackageRewardOnce(membershipType));
    const std::string name = MembershipHelper::getDisplayNameMembership(membershipType);
    if (MembershipHelper::isPurchasedMembership(membershipType)) {
        if (textStatus)
            textStatus->setText(CommonUtils::FormatString(engine::Texts::get(kStatusActive), name,
                                                          MembershipHelper::getDaysRemainActiveMembership(membershipType)));
        if (nodePurchase) nodePurchase->setPositive(false);
        if (buttonClaim) buttonClaim->setInteractable(!claimedToday);
    } else {
        if (textStatus)
            textStatus->setText(CommonUtils::FormatString(engine::Texts::get(kStatusOffer), name, MembershipHelper::membershipDays));
        if (nodePurchase) nodePurchase->setPositive(true);
        if (textPrice && packageAsset) textPrice->setText(IapHelper::getFormattedLocalizedPrice(packageAsset->packageType));
    }
}

void ILvMembership::onClickPurchase() {
    // Without a package or a valid product id there is nothing to ask the store for.
    if (!packageAsset || !IapHelper::isValidPid(packageAsset->pid())) return;
    // A running membership is not sold again: a second purchase would restart it and lose its days.
    if (MembershipHelper::isPurchasedMembership(membershipType)) return;
    IapHelper::buyProduct(packageAsset->packageType);
}

void ILvMembership::onClickClaimReward() {
    if (!MembershipHelper::isPurchasedMembership(membershipType) || MembershipHelper::isClaimedRewardMembershipToday(membershipType))
        return;
    // The list must be built before today is marked, because its content depends on what is still
    // unclaimed. Marking before the popup makes a second press stop at the test above.
    const std::vector<PackageItem> list = MembershipHelper::buildListPackageItemRewardToday(membershipType);
    MembershipHelper::setClaimedRewardMembershipToday(membershipType);
    PopupListPackageReward::show(list, engine::Texts::get(kRewardDescription), true);
    refresh();
}

}  // namespace game
