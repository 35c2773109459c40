/*
 * Checks the rotating market of hero and relic fragment offers, and the separate racing dice
 * market that is paid in run coins. The rotating market lives in the prefs: a start time, a cached
 * list of six offers, the bought indexes and the refreshes left. Reading the start time for the
 * first time begins a cycle, so most tests do that before they look at offers. Later cycles begin
 * at checkShowUp, which compares the start time with the engine clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "src/board/player/Player.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/events/minigames/BlackMarketRacingDiceHelper.h"
#include "tests/data/DataFixture.h"

namespace {

using game::BlackMarketHelper;
using game::RewardType;

// Readies the hero and relic helpers before a test body runs, because the offers are fragments of
// heroes and relics.
class BlackMarket : public datatest::DataTest {
protected:
    BlackMarket() {
        game::HeroHelper::instance().lateInit();
        game::RelicHelper::instance().lateInit();
    }
};

TEST_F(BlackMarket, FirstReadStartsACycle) {
    const engine::DateTime now = engine::Clock::now();
    // This first read begins the cycle, stamps it with the current time and fills the cache that
    // the lines below read.
    EXPECT_EQ(BlackMarketHelper::getLastShowUpTime(), now);
    EXPECT_EQ(BlackMarketHelper::getListPackageFromCache().size(), 6u);
    EXPECT_TRUE(BlackMarketHelper::getListPurchasedIndex().empty());
    EXPECT_EQ(BlackMarketHelper::getRefreshCountLeft(), 3);
    // The cache is JSON with its members in order.
    const std::string text = engine::PlayerPrefs::getString(std::string(BlackMarketHelper::kCacheKey));
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(text.rfind("{\"listPackage\":[{\"rewardType\":", 0), 0u) << text;
    EXPECT_NE(text.find("\"amount\":"), std::string::npos);
    EXPECT_LT(text.find("\"itemId\""), text.find("\"priceCurrency\""));
}

TEST_F(BlackMarket, CalendarOfOneCycle) {
    // Called for its effect: it begins the cycle that the table's seconds are counted from.
    BlackMarketHelper::getLastShowUpTime();
    const auto offers = BlackMarketHelper::getListPackageFromCache();
    struct Case {
        int seconds;  // since the cycle began
        bool open;
        long long left;
        bool newCycle;  // at the entry's check
    };
    int at = 0;
    // A cycle is open for 14400 s, four hours: one second is left at 14399 and none at 14400. It
    // then stays closed through 21600 s, six hours, and the next one starts a second later with
    // the full time again.
    for (const Case c : {Case{0, true, 14400, false}, Case{14399, true, 1, false}, Case{14400, false, 0, false},
                         Case{21600, false, 0, false}, Case{21601, true, 14400, true}}) {
        // The table holds times since the start, so the clock moves by the difference from the
        // previous row.
        advance(engine::TimeSpan::fromSeconds(c.seconds - at));
        at = c.seconds;
        // Has to run before the reads below, because this is the call that starts a new cycle and
        // replaces the offers.
        const bool openAfterCheck = BlackMarketHelper::checkShowUp();
        EXPECT_EQ(openAfterCheck, c.open) << c.seconds;
        EXPECT_EQ(BlackMarketHelper::getSecondsLeftOpen(), c.left) << c.seconds;
        EXPECT_EQ(BlackMarketHelper::getListPackageFromCache() != offers, c.newCycle) << c.seconds;
    }
}

TEST_F(BlackMarket, RefreshKeepsTheCycleAndClearsPurchases) {
    BlackMarketHelper::getLastShowUpTime();
    BlackMarketHelper::setPurchasedIndex(4);
    // Marking the same row twice must store it once.
    BlackMarketHelper::setPurchasedIndex(4);
    EXPECT_EQ(BlackMarketHelper::getListPurchasedIndex(), std::vector<int>{4});
    BlackMarketHelper::setPurchasedIndex(2);
    // Moves the clock so that a refresh which restarted the cycle would show up as a later start
    // time.
    advance(engine::TimeSpan::fromSeconds(100));
    const auto started = BlackMarketHelper::getLastShowUpTime();
    BlackMarketHelper::refreshListPackage();
    // Rolling the offers and spending a refresh are separate calls, and together they take the
    // count from 3 to 2.
    BlackMarketHelper::decreaseRefreshCountLeft();
    EXPECT_FALSE(BlackMarketHelper::isIndexPurchased(2));
    EXPECT_EQ(BlackMarketHelper::getRefreshCountLeft(), 2);
    EXPECT_EQ(BlackMarketHelper::getLastShowUpTime(), started);
    // A second start rolls again and restores the refreshes.
    BlackMarketHelper::setLastShowUpTime(engine::Clock::now());
    BlackMarketHelper::setLastShowUpTime(engine::Clock::now());
    EXPECT_EQ(BlackMarketHelper::getRefreshCountLeft(), 3);
}

TEST_F(BlackMarket, RolledOffersArePricedFragments) {
    // A fixed seed keeps the 360 offers of 60 rolls the same from run to run.
    engine::Random::initState(11);
    std::set<int> grades;
    for (int roll = 0; roll < 60; ++roll) {
        BlackMarketHelper::refreshListPackage();
        for (const auto& offer : BlackMarketHelper::getListPackageFromCache()) {
            // Offers hold their reward type and currency as plain integers for the cache, so they
            // are cast back here.
            const auto type = static_cast<RewardType>(offer.rewardType);
            ASSERT_TRUE(type == RewardType::HeroFragment || type == RewardType::RelicFragment);
            const auto currency = static_cast<game::CurrencyType>(offer.priceCurrency);
            ASSERT_TRUE(currency == game::CurrencyType::Diamond || currency == game::CurrencyType::Gold);
            if (currency == game::CurrencyType::Diamond) {
                // Diamond prices come in tens from 100 to 2090, gold prices in hundreds from 8000
                // to 79900.
                EXPECT_EQ(offer.price % 10, 0);
                EXPECT_GE(offer.price, 100);
                EXPECT_LE(offer.price, 2090);
            } else {
                EXPECT_EQ(offer.price % 100, 0);
                EXPECT_GE(offer.price, 8000);
                EXPECT_LE(offer.price, 79900);
            }
            EXPECT_GE(offer.amount, 1);
            EXPECT_LE(offer.amount, 2);
        }
    }
}

TEST_F(BlackMarket, BuyingChargesOnceAndMarksTheRow) {
    BlackMarketHelper::getLastShowUpTime();
    const auto offers = BlackMarketHelper::getListPackageFromCache();
    // Which currency the first offer asks for depends on the roll, so both are filled above the
    // highest price. The sum of the two then falls by the price whichever one is charged.
    game::DiamondResource::setValue(100000, true);
    game::GoldResource::setValue(100000, true);
    const auto bought = BlackMarketHelper::tryToBuy(0);
    ASSERT_TRUE(bought.has_value());
    EXPECT_EQ(*bought, offers[0].toPackageItem());
    EXPECT_EQ(game::DiamondResource::value() + game::GoldResource::value(), 200000 - offers[0].price);
    // Row 0 is already bought, and 6 is just past the last of the six rows. Both are refused
    // without a charge.
    EXPECT_FALSE(BlackMarketHelper::tryToBuy(0).has_value());
    EXPECT_FALSE(BlackMarketHelper::tryToBuy(6).has_value());
    EXPECT_EQ(game::DiamondResource::value() + game::GoldResource::value(), 200000 - offers[0].price);
    // Short of the currency: nothing is marked.
    game::DiamondResource::setValue(0, true);
    game::GoldResource::setValue(0, true);
    // Row 1 hasn't been bought, so only the empty balance can refuse it.
    EXPECT_FALSE(BlackMarketHelper::tryToBuy(1).has_value());
    EXPECT_FALSE(BlackMarketHelper::isIndexPurchased(1));
}

TEST_F(BlackMarket, StoredValuesThatDoNotRead) {
    engine::PlayerPrefs::setString(std::string(BlackMarketHelper::kLastShowUpTimeKey), "not a time");
    // A stored time that can't be parsed reads as the minimum date and isn't replaced by the read.
    // That date is long past the end of a cycle, so the check below opens a new one.
    EXPECT_EQ(BlackMarketHelper::getLastShowUpTime(), engine::DateTime::minValue());
    EXPECT_TRUE(BlackMarketHelper::checkShowUp());
    // Not valid JSON: the list reads as empty rather than failing, and row 0 is then out of range
    // for a purchase.
    engine::PlayerPrefs::setString(std::string(BlackMarketHelper::kCacheKey), "|");
    EXPECT_TRUE(BlackMarketHelper::getListPackageFromCache().empty());
    EXPECT_FALSE(BlackMarketHelper::tryToBuy(0).has_value());
}

TEST_F(BlackMarket, RacingDiceTables) {
    using H = game::BlackMarketRacingDiceHelper;
    // Price 0 is what these two reward types return from the price table.
    EXPECT_EQ(H::getPrice(RewardType::Gold), 0);
    EXPECT_EQ(H::getPrice(RewardType::HeroFragment), 0);
    EXPECT_FALSE(H::getTypeCurrency(RewardType::SpecialRelicChestKey));
    EXPECT_TRUE(H::getTypeCurrency(RewardType::NormalRelicChestKey));
    EXPECT_EQ(H::listPackageItem().size(), 9u);
    // 1400 less 30 % is 980.
    const float base = static_cast<float>(H::getPrice(RewardType::EquipmentEnhancementStone));
    // The 30 % is taken in floating point and the cast drops any fraction.
    EXPECT_EQ(static_cast<int>(base - 0.3f * base), 980);
    engine::Random::initState(3);
    for (int i = 0; i < 50; ++i) {
        const auto offer = H::drawOffer();
        EXPECT_EQ(offer.inCoins, H::getTypeCurrency(offer.item.rewardType));
        // A discount can lower the list price but must not raise it.
        EXPECT_LE(offer.price, static_cast<float>(H::getPrice(offer.item.rewardType)));
    }
}

TEST_F(BlackMarket, RacingDiceOffersArePaidInRunCoins) {
    using H = game::BlackMarketRacingDiceHelper;
    auto* player = engine::GameObject::create("Run")->addComponent<game::Player>();
    player->updateCoin(1000, false);
    // Two stones at 945 coins, marked as payable in coins. The first purchase leaves 1000 - 945 =
    // 55, so the second is refused and takes nothing.
    game::RacingDiceOffer stones{{RewardType::EquipmentAdvancementStone, 2, 0}, 0.1f, 945, true};
    EXPECT_TRUE(H::payWithRunCurrency(*player, stones));
    EXPECT_EQ(player->coin(), 55);
    EXPECT_FALSE(H::payWithRunCurrency(*player, stones));
    EXPECT_EQ(player->coin(), 55);
    game::RacingDiceOffer ticket{{RewardType::SummonTicket, 1, 0}, 0, 600, false};
    // An offer that isn't priced in coins can't be paid from the run's purse, and trying to is
    // reported as an error.
    EXPECT_FALSE(H::payWithRunCurrency(*player, ticket));
    EXPECT_FALSE(errors.empty());
}

}  // namespace
