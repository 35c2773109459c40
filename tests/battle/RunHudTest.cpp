// The run's counters and the battle's card row: counters write only while enabled and a reward flight
// credits once; the cards follow their heroes' hp and skill charge on the run clock and let go of it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/battle/GcBattle.h"
#include "src/battle/hud/ILvHeroCardBattle.h"
#include "src/battle/hud/UiBattleCard.h"
#include "src/battle/hud/UiHeroCount.h"
#include "src/battle/hud/UiInGameDiamond.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/battle/hud/UiTextLoading.h"
#include "src/board/player/RHero.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "tests/battle/RunCounterKit.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Fixture for the counters. The text table is loaded in SetUp because the loading dots test builds
// its expected strings from the same keys.
class RunHud : public testing::BoardFixture {
protected:
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        startAndSettle(false);
    }
    template <class Counter>
    Counter* counter(const std::string& name, bool withIcons) {
        return testing::runCounter<Counter>(name, nullptr, withIcons);
    }
    static std::string shown(const engine::Text* t) { return t->text(); }
};

TEST_F(RunHud, CountersWriteTheirValueATenthAfterBeingToldAndOnlyWhileEnabled) {
    auto* coins = counter<UiIngameCoin>("Coins", false);
    // 0.15 s is a little more than the tenth a counter waits, so its first write has happened by
    // the check.
    stepSeconds(0.15);
    EXPECT_EQ(shown(coins->textValue), std::to_string(player->currencyCoinInt())) << "written once on enabling";
    player->updateCoin(40, true);
    // The expected text is read back from the player and not worked out as the old value plus 40,
    // so the test does not fix how much updateCoin really adds.
    const std::string now = std::to_string(player->currencyCoinInt());
    step();
    EXPECT_NE(shown(coins->textValue), now) << "not at once";
    // Together with the single step above, this passes the tenth by a small margin; a longer delay
    // in the counter would fail here.
    stepSeconds(0.12);
    EXPECT_EQ(shown(coins->textValue), now);
    coins->gameObject()->setActive(false);
    player->updateCoin(40, true);
    stepSeconds(0.3);
    // `now` still holds the balance before the second update, and 0.3 s is three times the delay,
    // so a late write would show.
    EXPECT_EQ(shown(coins->textValue), now) << "a hidden counter writes nothing";
    coins->gameObject()->setActive(true);
    stepSeconds(0.12);
    // Enabling writes the current balance, so coins gained while the counter was hidden appear
    // without a further update.
    EXPECT_EQ(shown(coins->textValue), std::to_string(player->currencyCoinInt()));
}

TEST_F(RunHud, EachRewardFlightCreditsOnceAndItsCallbackRunsOnceWhenTheIconsLand) {
    auto* coins = counter<UiIngameCoin>("Coins", true);
    auto* diamonds = counter<UiInGameDiamond>("Diamonds", true);
    stepSeconds(0.2);
    const int coinsBefore = player->currencyCoinInt();
    const int diamondsBefore = player->currencyDiamondInt();
    int landed = 0;
    MetaShowVfxReward* rewards = MetaShowVfxReward::instance();
    rewards->showReward(TypeReward::Coin, 100, {0, 0, 0}, {}, [&] { ++landed; });
    rewards->showReward(TypeReward::Diamond, 7, {0, 0, 0}, {}, [&] { ++landed; });
    // Read straight after the calls with no step between, so the credit must come from showReward
    // itself and not from the landing. Coins are only checked for a gain, since the credited sum
    // need not be 100; diamonds must rise by exactly 7.
    const int coinsCredited = player->currencyCoinInt() - coinsBefore;
    EXPECT_GT(coinsCredited, 0) << "coins count as the flight starts";
    EXPECT_EQ(player->currencyDiamondInt(), diamondsBefore + 7) << "so do diamonds: a cut flight loses nothing";
    EXPECT_EQ(landed, 0);
    stepSeconds(4);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(player->currencyCoinInt(), coinsBefore + coinsCredited);
    EXPECT_EQ(player->currencyDiamondInt(), diamondsBefore + 7);
    EXPECT_EQ(shown(coins->textValue), std::to_string(player->currencyCoinInt()));
    EXPECT_EQ(shown(diamonds->textValue), std::to_string(player->currencyDiamondInt()));
}

TEST_F(RunHud, ADiamondFlightWhoseCounterGoesStillCreditsOnceAndCallsBack) {
    auto* diamonds = counter<UiInGameDiamond>("Diamonds", true);
    stepSeconds(0.2);
    const int before = player->currencyDiamondInt();
    int landed = 0;
    MetaShowVfxReward::instance()->showReward(TypeReward::Diamond, 5, {0, 0, 0}, {}, [&] { ++landed; });
    // Ten steps put the flight under way before its counter, with the icon point and pool, is
    // taken from it.
    step(10);
    engine::Object::destroy(diamonds->gameObject());
    stepSeconds(4);
    EXPECT_EQ(player->currencyDiamondInt(), before + 5);
    EXPECT_EQ(landed, 1);
}

TEST_F(RunHud, ThePartySizeShowsBesideTheCap) {
    engine::GameObject* go = engine::GameObject::createUi("Count");
    auto* count = go->addComponent<UiHeroCount>();
    count->textHeroCount = go->addComponent<engine::Text>();
    stepSeconds(0.15);
    // Two heroes against a cap of six. Only the "2/6" part is looked for, so the wording around it
    // is free to change.
    EXPECT_NE(count->textHeroCount->text().find("2/6"), std::string::npos) << count->textHeroCount->text();
}

TEST_F(RunHud, TheLoadingDotsCycleOnTheRunClockAndHoldWhileItIsPaused) {
    engine::GameObject* go = engine::GameObject::createUi("Loading");
    engine::Text* label = go->addComponent<engine::Text>();
    auto* loading = go->addComponent<UiTextLoading>();
    stepSeconds(UiTextLoading::kDotSeconds / 2);  // read each look in the middle of its time
    const std::string bare = engine::Texts::get("hud.loading");
    const std::string dot = engine::Texts::get("hud.loadingDot");
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(label->text());
        stepSeconds(UiTextLoading::kDotSeconds);
    }
    // With the half step at the start, the looks are read at 0.5, 1.5, 2.5, 3.5 and 4.5 dot times.
    // The fifth is bare again because the count wraps after three dots.
    EXPECT_EQ(seen, (std::vector<std::string>{bare, bare + dot, bare + dot + dot, bare + dot + dot + dot, bare}));
    const int dots = loading->dotCount();
    run->pause();
    stepSeconds(1);
    EXPECT_EQ(loading->dotCount(), dots);
    run->resume();
    // The clock stopped midway between two changes, so one dot time plus 0.02 s crosses exactly
    // one of them. The modulo covers the wrap from three dots to none.
    stepSeconds(UiTextLoading::kDotSeconds + 0.02);
    EXPECT_EQ(loading->dotCount(), (dots + 1) % 4);
}

class BattleCards : public testing::BoardFixture {
protected:
    UiBattleCard* startBattle() {
        startAndSettle(true, {6, 8});
        GcBattle::fight(1001, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
        // Steps until the battle is in play, but 240 times at the most, so a battle that never
        // gets there ends the loop instead of hanging the test.
        for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
        CanvasLocalBattle* canvas = CanvasLocalBattle::instance();
        engine::GameObject* row = canvas ? canvas->uiBattleCard.get() : nullptr;
        // Null when the canvas or its row is missing, so callers must assert on the result before
        // using it.
        return row ? row->getComponent<UiBattleCard>() : nullptr;
    }
};

TEST_F(BattleCards, OneCardPerHeroWithBarsThatFollowItOnTheRunClock) {
    UiBattleCard* row = startBattle();
    ASSERT_NE(row, nullptr);
    // An assert, because the tests index into this list. The row holds six cards whatever the
    // party size; here the first two are on and the other four off.
    ASSERT_EQ(row->listHeroCardBattle.size(), 6u);
    for (std::size_t i = 0; i < row->listHeroCardBattle.size(); ++i)
        EXPECT_EQ(row->listHeroCardBattle[i]->gameObject()->activeSelf(), i < 2);
    ILvHeroCardBattle* card = row->listHeroCardBattle[0];
    RHero* hero = card->rHero();
    ASSERT_EQ(hero, GcBattle::instance()->listHero()[0]);
    // Only the hero's field is written and the card is told nothing, so the bar can move only by
    // reading the hero on the next run clock step.
    hero->hp = hero->maxHp / 4;
    step();
    EXPECT_NEAR(card->hp->value(), hero->hpPercent(), 1e-4);
    run->pause();
    hero->hp = hero->maxHp / 2;
    stepSeconds(0.5);
    // The hero now stands at a half, but the bar must keep the quarter it showed before the pause.
    // After resuming, one step is enough to catch up.
    EXPECT_NEAR(card->hp->value(), 0.25f, 1e-4) << "the bars stand still with the run";
    run->resume();
    step();
    EXPECT_NEAR(card->hp->value(), hero->hpPercent(), 1e-4);
}

TEST_F(BattleCards, ACardLetsGoOfTheRunWhenHiddenOrDestroyed) {
    UiBattleCard* row = startBattle();
    ASSERT_NE(row, nullptr);
    ILvHeroCardBattle* card = row->listHeroCardBattle[0];
    RHero* hero = card->rHero();
    card->setData(hero);
    card->setData(hero);  // set up again: still one follower
    card->gameObject()->setActive(false);
    // A third is about 0.333, so a bar still above 0.34 has not followed this change.
    hero->hp = hero->maxHp / 3;
    step(3);
    EXPECT_GT(card->hp->value(), 0.34f) << "a hidden card is not called";
    // The row takes its cards with it while the run goes on. The test passes by getting through
    // the next steps without a call into a destroyed card.
    engine::Object::destroy(row->gameObject());
    step(3);  // a destroyed card is not called either
    SUCCEED();
}

}  // namespace
}  // namespace game
