// Granting a paid order: what each kind of package pays, once, through the store road and the simulated store.
#include <gtest/gtest.h>

#include "src/data/quests/AchievementHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/shop/offers/PassRewardHelper.h"
#include "src/shop/offers/StarterPackHelper.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/offers/IapMeta.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

// Buys packages through the simulated store and checks what the granting component pays into
// balances, counts and flags. An order is confirmed by the store, granted, and then consumed, so
// an empty unconsumed list shows that it went the whole way. Balances are compared with a value
// read just before the purchase, and launch has to come first in a test because it creates the
// store and granting components.
class IapMetaTest : public ShopFixture {
protected:
    void launch() {
        GoldResource::instance().init();
        auto* services = engine::GameObject::create("Store");
        services->addComponent<CpsIap>();
        services->addComponent<IapMeta>();
        startShop();
        step(4);
    }
    // The second of stepping gives the store time to confirm and the granting time to finish, so
    // results can be read on return.
    void buy(PackageType type) {
        IapHelper::buyProduct(type);
        stepSeconds(1);
    }
};

TEST_F(IapMetaTest, ADiamondPackPaysTwiceOnItsFirstPurchaseOnly) {
    launch();
    const int before = DiamondResource::value();
    buy(PackageType::Diamond3);
    // The first order pays 2400 and the second 1200, which makes 3600, or 3 times 1200, over the
    // starting balance.
    EXPECT_EQ(DiamondResource::value(), before + 2 * 1200);
    buy(PackageType::Diamond3);
    EXPECT_EQ(DiamondResource::value(), before + 3 * 1200);
    EXPECT_TRUE(native().unconsumed().empty()) << "both orders consumed once granted";
}

TEST_F(IapMetaTest, APackagePaysItsContentsAndAMembershipStartsAndPaysItsFirstDay) {
    launch();
    const int diamonds = DiamondResource::value();
    const int gold = GoldResource::value();
    buy(PackageType::StarterPack);
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    EXPECT_EQ(GoldResource::value(), gold + 20000);
    // This call raises the count itself and returns the new value, so 2 means that the purchase
    // had already stored 1.
    EXPECT_EQ(IapHelper::increasePurchasedCount(PackageType::StarterPack), 2) << "the purchase was counted";

    // Read again because the starter pack has already added 300 diamonds.
    const int beforeMembership = DiamondResource::value();
    buy(PackageType::MembershipPremium);
    EXPECT_TRUE(native().unconsumed().empty()) << "granted, so consumed";
    EXPECT_TRUE(MembershipHelper::isPurchasedMembership(MembershipType::Premium));
    // The first day's reward is paid with the purchase, so the day must also be marked as claimed.
    EXPECT_TRUE(MembershipHelper::isClaimedRewardMembershipToday(MembershipType::Premium));
    EXPECT_EQ(DiamondResource::value(), beforeMembership + 5000 + 200) << "the one-time and the first day's diamonds";
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 199 + 999) << "both prices count toward the deposit gift";
}

TEST_F(IapMetaTest, TheDailyLoginPassOpensItsPaidTrackAndAStarterTierIsKnownBoughtWithoutItsWindow) {
    launch();
    buy(PackageType::DailyLoginPass);
    EXPECT_TRUE(native().unconsumed().empty());
    EXPECT_TRUE(PassRewardHelper::isPassPurchased("DailyLoginPass"));
    buy(PackageType::StartnerPackAdvanced);
    EXPECT_TRUE(StarterPackHelper::getIsPurchasedStartnerPack(PackageType::StartnerPackAdvanced));
    // Buying one tier marks that tier alone.
    EXPECT_FALSE(StarterPackHelper::getIsPurchasedStartnerPack(PackageType::StartnerPackBasic));
}

// A product the catalogue marks one-time: the flag is set and the purchase counted for quests and
// achievements; nothing else is granted, written or added, on its first purchase as on any other.
TEST_F(IapMetaTest, AOneTimeProductIsItsFlagAlone) {
    launch();
    // Waits half a second past the store's start delay, so the catalogue is loaded before it is
    // edited.
    stepSeconds(CpsIap::kStartDelaySeconds + 0.5);
    CpsIap* store = CpsIap::instance();
    ASSERT_TRUE(store->shopItems);
    // The type is changed in the loaded catalogue before any grant, and the check below confirms
    // that the lookup by product id sees the change.
    for (ShopItem& item : *store->shopItems)
        if (item.itemId == std::string("rollbound.starterpack")) item.itemType = CpsIap::kOneTimeType;
    ASSERT_TRUE(IapHelper::isOneTimeProduct("rollbound.starterpack"));
    const int diamonds = DiamondResource::value(), gold = GoldResource::value();
    // Two order numbers, so the second counts as a new purchase and not a repeat of the first.
    // They go straight to grant without passing through the simulated store.
    for (std::int64_t order : {901, 902}) {
        SCOPED_TRACE(order);
        ASSERT_TRUE(IapMeta::instance()->grant(PaidOrder{order, "rollbound.starterpack", PackageType::StarterPack}));
        step(2);
        EXPECT_TRUE(IapHelper::isOneTimeProductPurchased("rollbound.starterpack"));
        EXPECT_EQ(DiamondResource::value(), diamonds);
        EXPECT_EQ(GoldResource::value(), gold);
        EXPECT_EQ(engine::GameObject::find("PopupListPackageReward"), nullptr) << "no reward list";
        // Unlike the ordinary starter pack above, the package's own count stays at 0 here, while
        // the achievement still rises with each order.
        EXPECT_EQ(IapHelper::getPurchasedCount(PackageType::StarterPack), 0);
        EXPECT_EQ(IapHelper::getLastDayPurchasedPackage(PackageType::StarterPack), 0);
        EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 0);
    }
    EXPECT_FLOAT_EQ(AchievementHelper::getCurrentValue(AchievementType::MakeInAppPurchase), 2) << "each purchase counted";
}

// An order the store confirms while the granting is off stays unconsumed, and is granted once the granting
// is on again in the same run; a later report of it grants nothing more.
TEST_F(IapMetaTest, AnOrderConfirmedWhileDisabledIsGrantedWhenEnabledAgain) {
    launch();
    IapMeta* meta = IapMeta::instance();
    const int before = DiamondResource::value();
    meta->setEnabled(false);
    buy(PackageType::Diamond3);
    EXPECT_EQ(DiamondResource::value(), before);
    // Stops the test here if the list is empty, as the next line reads its first element.
    ASSERT_EQ(native().unconsumed().size(), 1u) << "kept at the store";
    const std::int64_t order = native().unconsumed()[0].value("gameOrderId", std::int64_t{0});
    // The order is recorded as paid although nothing was granted, and this record outlasts the
    // time the component is off.
    EXPECT_EQ(IapHelper::getPaidOrderState(order), PaidOrderState::Paid);

    meta->setEnabled(true);
    step(2);
    EXPECT_EQ(DiamondResource::value(), before + 2 * 1200) << "the first purchase, doubled";
    EXPECT_EQ(IapHelper::getPaidOrderState(order), PaidOrderState::Granted);
    EXPECT_TRUE(native().unconsumed().empty());

    // Switching off and on once more gives the finished order another chance to be picked up. The
    // new pack adds 2 times 100 as a first purchase, so the total is 2600; granting the old order
    // again would push it higher.
    meta->setEnabled(false);
    meta->setEnabled(true);
    buy(PackageType::Diamond1);
    EXPECT_EQ(DiamondResource::value(), before + 2 * 1200 + 2 * 100) << "only the new order";
}

}  // namespace
}  // namespace game::testing
