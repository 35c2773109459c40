// Granting a paid order: what each kind of package pays, once, through the store road and the simulated store.
#include <gtest/gtest.h>

#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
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

TEST_F(IapMetaTest, APackagePaysItsContentsAndAMembershipWaitsPaid) {
    launch();
    const int diamonds = DiamondResource::value();
    const int gold = GoldResource::value();
    buy(PackageType::StarterPack);
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    EXPECT_EQ(GoldResource::value(), gold + 20000);
    EXPECT_EQ(IapHelper::increasePurchasedCount(PackageType::StarterPack), 2) << "the purchase was counted";

    buy(PackageType::MembershipPremium);
    ASSERT_EQ(native().unconsumed().size(), 1u) << "kept at the store until its period can be kept";
    const std::int64_t order = native().unconsumed()[0].value("gameOrderId", std::int64_t{0});
    EXPECT_EQ(IapHelper::getPaidOrderState(order), PaidOrderState::Paid);
}

}  // namespace
}  // namespace game::testing
