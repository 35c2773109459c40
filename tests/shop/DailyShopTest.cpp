// The daily shop rows on a set clock: the daily roll, prices, the packed state, sold out and the next day.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/lobby/shop/ItemPackageDailyShop.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "tests/shop/RewardPopupFixture.h"

namespace {

using game::ItemPackageDailyShop;
using game::PackageType;
using game::PanelDailyShop;

// Builds a daily shop panel with one row for each chosen package type, then reads the outcome from
// the rows, the diamond balance and the stored preferences. A panel rolls or restores its rows as
// it comes up, so clock, balance and stored values have to be set before it is built. Building
// another panel in the same test stands for the shop being shown again, with the stored state
// deciding what its rows offer.
class DailyShop : public rewardtest::RewardPopupFixture {
protected:
    // The list is filled before the step, so the panel comes up with all its rows and they can be
    // read on return. A row's place in types is its index in the list.
    PanelDailyShop* panel(const std::vector<PackageType>& types) {
        engine::GameObject* go = engine::GameObject::create("PanelDailyShop");
        auto* p = go->addComponent<PanelDailyShop>();
        for (PackageType type : types) {
            auto* row = engine::GameObject::create("Row", go->transform())->addComponent<ItemPackageDailyShop>();
            row->packageType = type;
            p->listItemPackageDailyShop.emplace_back(row);
        }
        step();
        return p;
    }
    static ItemPackageDailyShop* row(PanelDailyShop* p, int i) { return p->listItemPackageDailyShop[static_cast<std::size_t>(i)].get(); }
    void closeRewards() {
        if (engine::GameObject* go = live("PopupListPackageReward")) go->getComponent<game::Popup>()->Close();
        stepSeconds(1);
    }
};

TEST_F(DailyShop, FiveStoneRowsOfferEachProfessionOnce) {
    PanelDailyShop* p = panel(std::vector<PackageType>(5, PackageType::EquipmentEnhancementStone20));
    std::set<int> keys;
    for (int i = 0; i < 5; ++i) keys.insert(row(p, i)->entityAffectedKey());
    EXPECT_EQ(keys, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(row(p, 0)->listReward().front().itemId, row(p, 0)->entityAffectedKey()) << "the row grants its own profession";
    EXPECT_EQ(game::PersistenceAsset::instance().listDailyShop[3].productPackageAsset.listPackage.front().itemId, 0)
        << "the design data is left as it was";
}

TEST_F(DailyShop, PriceMultipliersByGrade) {
    using game::Grade;
    // The cast drops the fraction, so the product must reach the whole number: 100 times 1.5 gives
    // 150, while a product just below it would give 149.
    const std::pair<Grade, int> cases[] = {{Grade::Common, 100}, {Grade::Rare, 150}, {Grade::Epic, 200}, {Grade::Legendary, 250}};
    for (const auto& [grade, price] : cases)
        EXPECT_EQ(static_cast<int>(100.0f * PanelDailyShop::getMultiplierPriceByGrade(grade)), price);
}

TEST_F(DailyShop, ARowSellsOutForTheDayAndComesBackTheNext) {
    game::DiamondResource::update(1000, true, true);
    PanelDailyShop* p = panel({PackageType::NormalChest});
    ItemPackageDailyShop* chest = row(p, 0);
    ASSERT_EQ(chest->remainingCount, 1);
    const int price = chest->finalPrice;
    const int before = game::DiamondResource::value();
    chest->onClick();
    step();
    // The first purchase's popup has to be gone before the second click, or the check for no popup
    // below would find the old one.
    closeRewards();
    EXPECT_EQ(game::DiamondResource::value(), before - price);
    EXPECT_EQ(chest->remainingCount, 0);
    chest->onClick();
    step();
    EXPECT_EQ(game::DiamondResource::value(), before - price) << "a sold-out row charges nothing";
    EXPECT_FALSE(live("PopupListPackageReward"));

    // Shown again the same day: the stored state, sold out.
    engine::Object::destroy(p->gameObject());
    step();
    EXPECT_EQ(row(panel({PackageType::NormalChest}), 0)->remainingCount, 0);
    // The date moves before the panel is built, since a panel already up is not what is tested
    // here. The same row goes from 0 left to 1.
    engine::Clock::setNow(engine::DateTime(2026, 6, 2, 9));
    EXPECT_EQ(row(panel({PackageType::NormalChest}), 0)->remainingCount, 1) << "a new calendar day rolls again";
}

TEST_F(DailyShop, TheStoredValueIsKeyLeftAndMarker) {
    // Uses up the day's roll, so the panel restores the stored value below instead of rolling over
    // it.
    game::TimedRewardLimits::countToNextReward(game::TimedRewardId::DailyShop, 1);
    // Read from the right: 1 is the marker, 3 is what is left, and the remaining digits, 21, are
    // the key, which may have more than one digit.
    engine::PlayerPrefs::setInt("DailyShop_0_EquipmentEnhancementStone20", 2131);
    ItemPackageDailyShop* stone = row(panel({PackageType::EquipmentEnhancementStone20}), 0);
    EXPECT_EQ(stone->entityAffectedKey(), 21);
    EXPECT_EQ(stone->remainingCount, 3);
    EXPECT_EQ(ItemPackageDailyShop::packState(4, 2), 421);
}

TEST_F(DailyShop, ARowNeverStoredAfterTheDaysRollStillSells) {
    // The roll is used up but nothing is stored for this row. Taking the absent value as a state
    // would give no stock, so the row must fall back to 2 left and a real key.
    game::TimedRewardLimits::countToNextReward(game::TimedRewardId::DailyShop, 1);
    ItemPackageDailyShop* stone = row(panel({PackageType::EquipmentEnhancementStone20}), 0);
    EXPECT_EQ(stone->remainingCount, 2);
    EXPECT_GE(stone->entityAffectedKey(), 1);
}

}  // namespace
