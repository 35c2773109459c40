/*
 * Checks the dig mini-game: which content a draw gives, the range of its amount, and what it does
 * to coins, gems, tickets and hero hp. Most tests show the window, overwrite the drawn content,
 * tap it and step simulated time. A tap starts a reveal that runs on the run's clock; then the
 * window closes, and only after that does the content take effect, once. Results are read from the
 * player's balances, or through an event listener for tickets.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupDig.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

// Sums the amounts of the ticket events, so a doubled event would show as a larger total.
struct Tickets : IEventListener<OnUpdateTicketFightLeft> {
    int total = 0;
    void OnEvent(OnUpdateTicketFightLeft e) override { total += e.amount; }
};

class Dig : public testing::MiniGameFixture {
protected:
    // Opens a dig whose content is forced, digs, and waits until it has closed.
    PopupDig* openWith(TypeReward type, int amount) {
        // show() has already drawn a content, so the two fields are overwritten before any tap.
        // The window is returned undug: the caller taps it and steps the time.
        PopupDig* dig = PopupDig::show();
        dig->rewardType = type;
        dig->amount = amount;
        return dig;
    }
};

TEST(DigContent, TheDrawFallsIntoItsBands) {
    struct Row {
        float v;
        TypeReward content;
    };
    // A band includes its lower edge: 0.0999 is still a skeleton and 0.1 already coins. Both ends
    // of the draw, 0 and 1, must give a content too.
    for (Row row : {Row{0.0f, TypeReward::Skeleton}, Row{0.0999f, TypeReward::Skeleton},
                    Row{0.1f, TypeReward::Coin}, Row{0.25f, TypeReward::Diamond},
                    Row{0.4f, TypeReward::TicketBossWorld}, Row{0.6f, TypeReward::Chest},
                    Row{0.8f, TypeReward::Trap}, Row{1.0f, TypeReward::Trap}})
        EXPECT_EQ(PopupDig::contentOf(row.v), row.content) << row.v;
}

TEST_F(Dig, AmountsStayInTheirRangesCoinsReachingAHundred) {
    int highestCoins = 0;
    // Content and amount are both random. Many windows are needed for a coin draw above 80 to turn
    // up almost surely.
    for (int i = 0; i < 400; ++i) {
        PopupDig* dig = PopupDig::show();
        const int top = dig->rewardType == TypeReward::Coin ? 100 : 80;
        EXPECT_GE(dig->amount, 50);
        EXPECT_LE(dig->amount, top);
        if (dig->rewardType == TypeReward::Coin) highestCoins = std::max(highestCoins, dig->amount);
        // The window is destroyed instead of closed, which skips the closing, and the step lets
        // the removal happen before the next one is shown.
        engine::Object::destroy(dig->gameObject());
        step();
    }
    EXPECT_GT(highestCoins, 80) << "coins go past the gems' top";
}

TEST_F(Dig, EachContentTakesEffectOnceAfterTheWindowHasClosed) {
    Tickets tickets;
    // The listener is a local object, so it has to be removed again before the test returns.
    EventManager::AddListener<OnUpdateTicketFightLeft>(&tickets);
    player->listHero[0]->hp = 1;
    const float otherHp = player->listHero[1]->hp;
    const int coinsBefore = coins(), gemsBefore = gems();

    openWith(TypeReward::Coin, 100)->onClick();
    stepSeconds(1.0);
    EXPECT_EQ(coins(), coinsBefore) << "still showing";
    stepSeconds(2.0);
    EXPECT_EQ(coins(), coinsBefore + 100);

    openWith(TypeReward::Diamond, 80)->onClick();
    stepSeconds(3);
    EXPECT_EQ(gems(), gemsBefore + 80);

    openWith(TypeReward::TicketBossWorld, 60)->onClick();
    stepSeconds(3);
    // One ticket arrives, not the 60 the window was given: the amount does not apply to this
    // content.
    EXPECT_EQ(tickets.total, 1);

    openWith(TypeReward::Trap, 60)->onClick();
    stepSeconds(3);
    // The trap takes 30% of the current hp from both heroes checked, so 1 becomes 0.7, and the
    // amount of 60 plays no part.
    EXPECT_FLOAT_EQ(player->listHero[0]->hp, 0.7f);
    EXPECT_FLOAT_EQ(player->listHero[1]->hp, otherHp * 0.7f);

    openWith(TypeReward::Chest, 60)->onClick();
    EXPECT_TRUE(stepUntil([&] { return shown<PopupTreasure1>() != nullptr; }, 3));
    EXPECT_EQ(shown<PopupDig>(), nullptr) << "the chest comes after the dig has closed";
    stepSeconds(3);
    // The 100 coins dug earlier plus 170 from the chest; again the forced 60 is not what is paid.
    EXPECT_EQ(coins(), coinsBefore + 100 + 170);
    EXPECT_TRUE(dice->isActive());
    EventManager::RemoveListener<OnUpdateTicketFightLeft>(&tickets);
}

TEST_F(Dig, AWindowClosedWhileTheContentShowsPaysOnceAndAnUndugOneNothing) {
    const int before = coins();
    PopupDig* dig = openWith(TypeReward::Coin, 70);
    dig->onClick();
    // The second tap must not start a second reveal or payment.
    dig->onClick();
    stepSeconds(0.5);
    // Half a second after the tap the reveal is still running. Closing now must neither lose the
    // 70 coins nor pay them twice.
    dig->Close();
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 70);
    openWith(TypeReward::Coin, 70)->Close();
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 70);
}

TEST_F(Dig, TheRevealWaitsOnTheRunClockPausedAndDoubledSpeed) {
    PopupDig* dig = openWith(TypeReward::Skeleton, 60);
    engine::Ref<PopupDig> ref(dig);
    // Paused before the tap, so the whole reveal would have to pass on a stopped clock.
    run->pause();
    dig->onClick();
    stepSeconds(4);
    EXPECT_TRUE(ref.get()) << "a paused run holds the dig open";
    EXPECT_FALSE(ref->isClosing());
    run->resume();
    GameHelper::setTimeScale(2);
    // 0.95 s at double speed is 1.9 s of run time, just past the 1.7 s needed.
    stepSeconds(0.95);
    EXPECT_FALSE(ref.get() && ref->gameObject()->activeInHierarchy() && !ref->isClosing())
        << "at speed 2 the 1.7 s of run time pass in under a second";
    GameHelper::setTimeScale(1);
}

TEST_F(Dig, TheBackKeyLeavesItOpen) {
    PopupDig* dig = PopupDig::show();
    EXPECT_FALSE(dig->onBackPress());
}

}  // namespace
}  // namespace game
