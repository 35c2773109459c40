// The factory's data-taking openers: each opens the window of its kind and hands it its data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/core/events/PackageType.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/RewardType.h"
#include "src/events/battles/PopupBossAppear.h"
#include "src/events/wheels/PopupAskMoreRoulette.h"
#include "src/events/wheels/PopupGoldenRoulette.h"
#include "src/events/wheels/PopupWheelGoldSpin.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/lobby/progression/PopupInfoRelic.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/shop/ads/PopupGameSpeedBoost.h"
#include "src/shop/popups/PopupSource.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "tests/ui/PopupFixture.h"

namespace game {
namespace {

// Needs nothing beyond the shared fixture, since its windows come from the templates registered
// there.
class PopupOpeners : public testing::PopupFixture {};

// Runs every opener through the same cycle of open, check and close, so adding an opener to the
// test takes just one more row.
TEST_F(PopupOpeners, EachOpenerShowsItsOwnWindow) {
    const HeroAsset& hero = PersistenceAsset::instance().listHero.front();
    const RelicAsset& relic = PersistenceAsset::instance().listRelic.front();
    struct Case {
        const char* name;
        // The common return type lets openers of different popup classes share one table, since a
        // pointer to a derived class converts to the base.
        std::function<Popup*()> open;
    };
    // The lambdas capture by reference and run within this test, so the hero, the relic and the
    // fixture outlive them.
    const std::vector<Case> cases = {
        {"hero info", [&] { return global->showPopupHeroInfo(hero); }},
        {"new hero", [&] { return global->showPopupInfoNewHero(hero); }},
        {"hero skin", [&] { return global->showPopupSelectHeroSkin(hero); }},
        {"relic info", [&] { return global->showPopupInfoRelic(relic); }},
        {"chest", [&] { return global->showPopupOpenChest(PackageType::NormalChest, 1); }},
        {"source", [&] { return global->showPopupSource(RewardType::Diamond); }},
        {"claim", [&] { return global->showPopupClaimReward(ClaimRewardType::Diamond, 5); }},
        {"reward list", [&] { return global->showPopupListPackageReward(RewardType::Diamond, 5, "", false); }},
        {"golden roulette", [&] { return global->showPopupGoldenRoulette([] {}); }},
        {"ask more", [&] { return global->showPopupAskMoreRoulette([] {}, [] {}); }},
        {"gold spin", [&] { return global->showPopupWheelGoldSpin([] {}); }},
        {"boss banner", [&] { return global->showPopupBossAppear("boss"); }},
        {"speed boost", [&] { return global->showPopupGameSpeedBoost([] {}); }},
    };
    for (const Case& c : cases) {
        Popup* popup = c.open();
        // The assertion ends the test at the first opener that fails, because the lines below use
        // the pointer.
        ASSERT_NE(popup, nullptr) << c.name;
        // Two frames let the window get through its first updates with the data it was given
        // before it is checked.
        stepFrames(2);
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << c.name;
        popup->Close();
        // A second is well beyond the 0.3 s an animated close takes, so each window is gone before
        // the next one opens.
        stepSeconds(1);
    }
}

// Opens the same kind of window twice with different heroes, so data left over from the first
// opening would show up in the second.
TEST_F(PopupOpeners, AHeroWindowShowsTheHeroItWasGiven) {
    const std::vector<HeroAsset>& heroes = PersistenceAsset::instance().listHero;
    // Two distinct heroes are needed, or the second opening could not be told from the first.
    ASSERT_GE(heroes.size(), 2u);
    PopupHeroInfo* first = global->showPopupHeroInfo(heroes[0]);
    ASSERT_NE(first, nullptr);
    first->Close();
    stepSeconds(1);
    PopupHeroInfo* second = global->showPopupHeroInfo(heroes[1]);
    ASSERT_NE(second, nullptr);
    // Compares addresses, not contents: the window refers to the entry in the asset list itself,
    // so that list must stay in place while the window uses it.
    EXPECT_EQ(second->heroAsset, &heroes[1]);
}

}  // namespace
}  // namespace game
