/*
 * Grants paid orders while the component is enabled. onEnable hands IapHelper a callback that
 * leads to grant, which finds the package, counts the purchase for quests and achievements, and
 * branches by product kind: a flag, a membership, a pass, a timed period or plain items. Packages
 * past the flag branches also feed the purchase count and the deposit total. A true result means
 * the order is settled.
 */
#include "src/shop/offers/IapMeta.h"

#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/PackageRewardPeriod.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/shop/offers/PassRewardHelper.h"
#include "src/shop/offers/StarterPackHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

// Relies on Diamond1 to Diamond5 standing together in the enum; a value placed between them would
// count as a diamond pack.
bool isDiamondPack(PackageType t) { return t >= PackageType::Diamond1 && t <= PackageType::Diamond5; }

}  // namespace

void IapMeta::onEnable() {
    // The callback can be called after this object is gone or inactive; it then returns false and
    // the order is not granted.
    engine::Ref<IapMeta> self(this);
    IapHelper::setGrantingCall([self](const PaidOrder& order) {
        IapMeta* meta = self.get();
        return meta && meta->isActiveAndEnabled() && meta->grant(order);
    });
}

// An empty callback takes the grant away until the next enable.
void IapMeta::onDisable() { IapHelper::setGrantingCall({}); }

void IapMeta::grantPackageItems(const std::vector<PackageItem>& list) {
    PopupListPackageReward::show(ProductPackageHelper::validateListPackageItem(list, 1.0f),
                                 engine::Texts::get(kRewardDescription), true);
}

bool IapMeta::grant(const PaidOrder& order) {
    const PackageType type = order.packageType;
    engine::Debug::log("IapMeta: purchase of " + enumName(type));
    const ProductPackageAsset* package = type == PackageType::None ? nullptr : ProductPackageHelper::getPackageAsset(type);
    // Nothing of the design data to grant: the order is settled so that it is not offered again.
    if (!package) {
        engine::Debug::logError("IapMeta: no package of type " + enumName(type) + " for order " + order.pid);
        return true;
    }
    // Counted before the branches, so one-time products and subscriptions advance the quest and
    // achievement too.
    QuestHelper::countStepForQuest(TimedRewardId::QdMakeIap, 1);
    AchievementHelper::increasingValue(AchievementType::MakeInAppPurchase, 1);
    const std::string& pid = package->pid();
    // A one-time product is its flag: the feature that sells it reads the flag.
    if (IapHelper::isOneTimeProduct(pid)) {
        IapHelper::setPurchasedOneTimeProduct(pid);
        return true;
    }
    if (IapHelper::isSubscriptionProduct(pid)) {
        IapHelper::setPurchasedSubscription(pid, true);
        return true;
    }
    // The count returned already includes this purchase, so 1 means the first one.
    const int count = IapHelper::increasePurchasedCount(type);
    IapHelper::setLastDayPurchasedPackage(DateTimeHelper::getNowDateInt(), type);
    if (type == PackageType::StarterPack) TimedRewardLimits::countToNextReward(TimedRewardId::StarterPack, 1);

    if (isDiamondPack(type)) {
        if (count == 1)
            if (CanvasGlobal* canvas = CanvasGlobal::instance())
                canvas->showToast(engine::Texts::get(kFirstPurchaseText), kFirstPurchaseToastSeconds);
        std::vector<PackageItem> list = ProductPackageHelper::buildListPackageItem(type, 1);
        // The first purchase of each pack pays twice.
        if (count == 1) {
            // A copy is needed, as a vector must not insert a range of its own elements. A list
            // with one entry of 100 becomes two entries of 100.
            const std::vector<PackageItem> once = list;
            list.insert(list.end(), once.begin(), once.end());
        }
        grantPackageItems(list);
    } else if (type == PackageType::MembershipStandard || type == PackageType::MembershipPremium) {
        const MembershipType membership = type == PackageType::MembershipPremium ? MembershipType::Premium : MembershipType::Standard;
        // The membership is started first, then today's rewards are built, marked and shown, so
        // the buyer gets the first day at once and cannot claim it again in the membership window.
        MembershipHelper::purchasedMembership(membership);
        // Built before today is marked, while the one-time rewards still belong to it.
        std::vector<PackageItem> today = MembershipHelper::buildListPackageItemRewardToday(membership);
        MembershipHelper::setClaimedRewardMembershipToday(membership);
        grantPackageItems(today);
    } else if (type == PackageType::DailyLoginPass) {
        // The pass is stored under the enum's name, so a row showing it must use the same text as
        // its key.
        PassRewardHelper::onPassPurchased(enumName(type));
    } else if (type == PackageType::LightBlessing || type == PackageType::ShadowBlessing || type == PackageType::MythicSale) {
        // These packages open a reward period under their name; no items are handed out here.
        PackageRewardPeriod::startPackageRewardPeriod(enumName(type), false);
    } else {
        // The tier is known bought whichever screen is up when the store answers.
        if (StarterPackHelper::isStarterTier(type)) StarterPackHelper::setPurchasedStartnerPack(type);
        grantPackageItems(package->listPackage);
    }
    // Adds the price in hundredths: two purchases at 499 make 998, which reaches the 599 tier but
    // not the one at 999.
    DepositGiftHelper::updatePriceDeposited(package->packagePricing.price);
    return true;
}

}  // namespace game
