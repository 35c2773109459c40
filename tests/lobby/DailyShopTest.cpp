// The daily shop and the black market on a set clock: one redraw a calendar day with the countdown to
// midnight, stock kept within the day, and market offers the helper would not have drawn.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/resources/DiamondResource.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

class DailyShop : public testing::HeroScreensFixture {
protected:
    PanelDailyShop* enterLobby() {
        engine::GameObject* go = openPage(scenekit::kDailyShopTemplate);
        return go->getComponent<PanelDailyShop>();
    }
    static ItemPackageDailyShop* offerOf(PanelDailyShop* panel, PackageType type) {
        for (const auto& row : panel->listItemPackageDailyShop)
            if (row->packageType == type) return row.get();
        return nullptr;
    }
    static void setDiamonds(int amount) { DiamondResource::update(amount - DiamondResource::value(), true, true); }
};

TEST_F(DailyShop, OffersTurnOverOnceACalendarDay) {
    struct Case {
        engine::DateTime at;
        bool redrawn;
        const char* timeLeft;
    };
    const Case cases[] = {
        {engine::DateTime(2026, 6, 1, 10, 0, 0), true, "14:00:00"},
        {engine::DateTime(2026, 6, 1, 23, 59, 0), false, "00:01:00"},
        {engine::DateTime(2026, 6, 2, 0, 0, 1), true, "23:59:59"},
        {engine::DateTime(2026, 6, 2, 18, 30, 0), false, "05:30:00"},
        {engine::DateTime(2026, 6, 9, 8, 0, 0), true, "16:00:00"},
    };
    int sold = 0;
    for (const Case& c : cases) {
        engine::Clock::setNow(c.at);
        PanelDailyShop* panel = enterLobby();
        ItemPackageDailyShop* chest = offerOf(panel, PackageType::NormalChest);
        ASSERT_NE(chest, nullptr);
        // A purchase made earlier in the day stays made; a new day restocks.
        EXPECT_EQ(chest->remainingCount, c.redrawn ? chest->dailyShopAsset->stepLimit : chest->dailyShopAsset->stepLimit - sold)
            << c.at.toString();
        EXPECT_NE(panel->textTimeLeft->text().find(c.timeLeft), std::string::npos) << c.at.toString() << " " << panel->textTimeLeft->text();
        setDiamonds(1000);
        sold = 0;
        if (chest->remainingCount > 0) {
            chest->onClick();
            sold = 1;
        }
        step(2);
        engine::Object::destroy(panel->gameObject());
        if (engine::GameObject* list = find("PopupListPackageReward")) list->setActive(false);
        step(2);
    }
}

TEST_F(DailyShop, ABoughtOutOfferIsSoldOutUntilTomorrow) {
    PanelDailyShop* panel = enterLobby();
    ItemPackageDailyShop* chest = offerOf(panel, PackageType::NormalChest);
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->remainingCount, 1);
    setDiamonds(chest->finalPrice);
    chest->onClick();
    EXPECT_EQ(chest->remainingCount, 0);
    EXPECT_EQ(DiamondResource::value(), 0);
    EXPECT_TRUE(chest->frameSoldOut->activeSelf());
    setDiamonds(1000);
    chest->onClick();
    EXPECT_EQ(DiamondResource::value(), 1000);
}

TEST_F(DailyShop, StoneOffersOfOnePackageNeverShareAProfession) {
    PanelDailyShop* panel = enterLobby();
    ItemPackageDailyShop* stones = offerOf(panel, PackageType::EquipmentEnhancementStone20);
    ASSERT_NE(stones, nullptr);
    EXPECT_GE(stones->entityAffectedKey(), 1);
    EXPECT_EQ(stones->listReward().front().itemId, stones->entityAffectedKey());
    const std::vector<int>* first = &panel->getListAffectedKeyExclusive(PackageType::EquipmentEnhancementStone20);
    const std::vector<int>* second = &panel->getListAffectedKeyExclusive(PackageType::NormalChest);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->size(), 1u);
    const std::vector<int> none{1, 2, 3, 4, 5};
    EXPECT_EQ(panel->getRandomProfessionWithFilter([&none](Profession p) {
        return std::find(none.begin(), none.end(), static_cast<int>(p)) == none.end() && p != Profession::None;
    }), Profession::None);
}

TEST_F(DailyShop, PriceMultipliersByGrade) {
    for (const auto& [grade, multiplier] : std::vector<std::pair<Grade, float>>{
             {Grade::None, 1.0f}, {Grade::Common, 1.0f}, {Grade::Rare, 1.5f}, {Grade::Epic, 2.0f}, {Grade::Legendary, 2.5f}})
        EXPECT_EQ(PanelDailyShop::getMultiplierPriceByGrade(grade), multiplier);
}

TEST_F(DailyShop, AStoredMarketOfferInAnUnknownCurrencyIsNotGiven) {
    BlackMarketHelper::getLastShowUpTime();
    engine::PlayerPrefs::setString(std::string(BlackMarketHelper::kCacheKey),
                                   R"({"listPackage":[{"rewardType":16,"amount":2,"itemId":3,"priceCurrency":0,"price":100}]})");
    ASSERT_EQ(BlackMarketHelper::getListPackageFromCache().size(), 1u);
    EXPECT_FALSE(BlackMarketHelper::tryToBuy(0).has_value());
    EXPECT_FALSE(BlackMarketHelper::isIndexPurchased(0));
}

}  // namespace
}  // namespace game
