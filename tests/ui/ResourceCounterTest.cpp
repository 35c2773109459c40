// Resource counters: shortened amounts, refreshes only while enabled, the stamina pattern, fly-in icons that
// refresh their counter once, and the dungeon tickets' countdown.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/ui/resources/UiResourceChallengeGorgeDungeonTicket.h"
#include "src/ui/resources/UiResourceCoin.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/ui/resources/UiResourceGoldenKey.h"
#include "src/ui/resources/UiResourceStamina.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;
using engine::GameObject;

// Checks what counters display against the amounts held by static resource classes such as
// GoldResource. A test stores an amount, then triggers a redraw through the resource, by enabling
// the counter, or by one of the counter's tweens, and reads the text. Storing and drawing are
// separate steps, so several tests change an amount silently first and look for the moment the
// text catches up. The amounts are shared by all counters of a resource, which is why tests set
// their own starting value.
class CounterTest : public datatest::DataTest {
protected:
    // The object stays inactive until the text and threshold are set, because enabling a counter
    // makes it draw at once and it needs both by then.
    template <class C>
    C* counter(const char* name, int threshold = 1000) {
        GameObject* go = GameObject::createUi(name);
        go->setActive(false);
        auto* text = GameObject::createUi("Value", go->transform())->addComponent<engine::Text>();
        auto* c = go->addComponent<C>();
        c->textValue = text;
        c->shorteningThreshold = threshold;
        go->setActive(true);
        return c;
    }
    static std::string shown(const UiResource<UiResourceCoin>* c) { return c->textValue->text(); }
};

TEST_F(CounterTest, AmountsAreShortenedFromTheThreshold) {
    struct Row {
        int amount;
        int threshold;
        const char* text;
    };
    // An amount equal to the threshold is already shortened, while one below it is written in full
    // with thousands separators: 99999 under a threshold of 100000 gives 99,999. A negative amount
    // lies below any of these thresholds, so -5000 keeps its digits.
    const Row rows[] = {{999, 1000, "999"}, {1000, 1000, "1K"}, {99999, 100000, "99,999"}, {100000, 100000, "100K"}, {-5000, 1000, "-5,000"}};
    auto* coin = counter<UiResourceCoin>("Coins");
    for (const Row& row : rows) {
        coin->shorteningThreshold = row.threshold;
        GoldResource::setValue(row.amount, false);
        GoldResource::refreshUi();
        EXPECT_EQ(coin->textValue->text(), row.text) << row.amount;
    }
}

TEST_F(CounterTest, OnlyEnabledCountersRefreshAndEnablingCatchesUp) {
    auto* shown = counter<UiResourceCoin>("Shown");
    auto* hidden = counter<UiResourceCoin>("Hidden");
    auto* other = counter<UiResourceGoldenKey>("Keys");
    GoldResource::setValue(10, false);
    GoldenKeyResource::setValue(3, false);
    hidden->gameObject()->setActive(false);
    // 10 + 5 = 15 reaches the enabled coin counter only; the hidden one keeps its old text until
    // it is enabled again.
    GoldResource::update(5, false, true);
    EXPECT_EQ(shown->textValue->text(), "15");
    EXPECT_NE(hidden->textValue->text(), "15");
    EXPECT_NE(other->textValue->text(), "3");  // its resource never asked
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(hidden->textValue->text(), "15");
    GoldenKeyResource::refreshUi();
    EXPECT_EQ(other->textValue->text(), "3");
}

TEST_F(CounterTest, StaminaShowsAmountAndCap) {
    auto* stamina = counter<UiResourceStamina>("Stamina");
    const std::string expected = std::to_string(StaminaHelper::stamina()) + "/" + std::to_string(StaminaHelper::hudLimit());
    EXPECT_EQ(stamina->textValue->text(), expected);
}

TEST_F(CounterTest, IconsLandThenTheCounterRefreshesOnce) {
    auto* diamonds = counter<UiResourceDiamond>("Diamonds");
    GameObject* pool = GameObject::create("DiamondPool");
    // The pool is kept inactive until its template is assigned, so nothing in it can start without
    // one.
    pool->setActive(false);
    auto* pooler = pool->addComponent<ObjectPooler>();
    pooler->objectTemplate = [] {
        GameObject* icon = GameObject::create("Gem");
        GameObject::create("jump", icon->transform());
        icon->addComponent<ItemCurveTransition>()->reset();
        return icon;
    };
    pool->setActive(true);
    diamonds->itemPooler = pooler;
    diamonds->iconPoint = GameObject::create("IconPoint")->transform();
    DiamondResource::setValue(0, false);
    diamonds->refresh();
    // The amount becomes 40 without a redraw, so the text still reads 0 and the later change can
    // only come from the icons landing.
    DiamondResource::update(40, false, false);
    int done = 0;
    TransitionOption option;
    option.count = 4;
    diamonds->tweenValueVisually({0, 0, 0}, &option, [&] { ++done; });
    // Half a second in, the icons are still flying and the old amount must show. By 1.5 seconds
    // they have landed, and four icons still give a single callback.
    stepSeconds(0.5);
    EXPECT_EQ(diamonds->textValue->text(), "0");
    stepSeconds(1);
    EXPECT_EQ(diamonds->textValue->text(), "40");
    EXPECT_EQ(done, 1);
    stepSeconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(CounterTest, WithoutAnIconPoolTheCallerStillGoesOn) {
    auto* coin = counter<UiResourceCoin>("Coins");
    GoldResource::setValue(7, false);
    int done = 0;
    // With no pool set, the refresh and the callback both happen inside this call; no frame is
    // stepped before the checks.
    coin->tweenValueVisually({0, 0, 0}, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coin->textValue->text(), "7");
}

TEST_F(CounterTest, CountingUpSilentlyEndsOnTheAmount) {
    auto* coin = counter<UiResourceCoin>("Coins");
    GoldResource::setValue(100, false);
    bool done = false;
    // Counts from 50 up to the stored 100 over one second, so a tenth of a second in the text must
    // lie from 50 to below 100.
    coin->tweenValueSilently(50, 1, [&] { done = true; });
    stepSeconds(0.1);
    const int midway = std::stoi(coin->textValue->text());
    EXPECT_GE(midway, 50);
    EXPECT_LT(midway, 100);
    stepSeconds(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(coin->textValue->text(), "100");
}

TEST_F(CounterTest, ADungeonTicketCounterCountsDownUntilFull) {
    GameObject* go = GameObject::createUi("Gorge");
    go->setActive(false);
    auto* text = GameObject::createUi("Value", go->transform())->addComponent<engine::Text>();
    GameObject* groupObject = GameObject::createUi("Timer", go->transform());
    auto* timerText = groupObject->addComponent<engine::Text>();
    auto* group = groupObject->addComponent<ItemText>();
    group->textContent = timerText;
    auto* countdown = go->addComponent<UiCountdownTimedReward>();
    countdown->groupUi = group;
    countdown->autoHide = true;
    auto* ticket = go->addComponent<UiResourceChallengeGorgeDungeonTicket>();
    ticket->textValue = text;
    ticket->uiCountDownTimed = countdown;
    // One ticket is spent before the counter is enabled, leaving 2 of the full 3, so the countdown
    // has something to wait for when it first draws.
    ChallengeGorgeTicketResource::update(-1, false, false);
    go->setActive(true);
    step();
    EXPECT_EQ(text->text(), "2");
    EXPECT_TRUE(groupObject->activeSelf());
    const std::string first = timerText->text();
    EXPECT_EQ(first, "14:00:00");  // the clock stands at 10:00; the refill comes at midnight
    // Slightly more than a second, so that rounding in the frame times cannot leave the clock just
    // short of the next tick.
    stepSeconds(1.01);
    EXPECT_EQ(timerText->text(), "13:59:59");
    // The third ticket fills the stock, and with autoHide set the timer disappears within this
    // call, without another frame.
    ChallengeGorgeTicketResource::update(1, false, true);
    EXPECT_EQ(text->text(), "3");
    EXPECT_FALSE(groupObject->activeSelf());
}

}  // namespace
