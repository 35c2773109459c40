// Granting a paid order: what each kind of package pays, once, through the store road and the simulated store.
#include <gtest/gtest.h>

#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/shop/membership/MembershipHelper.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/shop/offers/PassRewardHelper.h"
#include "src/shop/offers/StarterPackHelper.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/IapMeta.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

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
    void buy(PackageType type) {
        IapHelper::buyProduct(type);
        stepSeconds(1);
    }
};

TEST_F(IapMetaTest, ADiamondPackPaysTwiceOnItsFirstPurchaseOnly) {
    launch();
    const int before = DiamondResource::value();
    buy(PackageType::Diamond3);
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
    EXPECT_EQ(IapHelper::increasePurchasedCount(PackageType::StarterPack), 2) << "the purchase was counted";

    const int beforeMembership = DiamondResource::value();
    buy(PackageType::MembershipPremium);
    EXPECT_TRUE(native().unconsumed().empty()) << "granted, so consumed";
    EXPECT_TRUE(MembershipHelper::isPurchasedMembership(MembershipType::Premium));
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
    EXPECT_FALSE(StarterPackHelper::getIsPurchasedStartnerPack(PackageType::StartnerPackBasic));
}

}  // namespace
}  // namespace game::testing
