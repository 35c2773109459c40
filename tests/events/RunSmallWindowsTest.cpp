/*
 * Checks the short windows of a run, from timed notices and toasts to the pause window, and the
 * diamond flight that pays a reward. The tests open a window through CanvasGlobal, an event or a
 * bare component, move time on with step and stepSeconds, and then look at the window or look it
 * up again by its template name. A null lookup means the window is gone, which for a closing
 * window takes Popup::kCloseWaitSeconds on top of its own time. The diamond tests add an effect
 * and a counter on one HUD object and compare the player's balance before, during and after the
 * flight.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/resources/TextTable.h"
#include "src/battle/presentation/MetaIngameToast.h"
#include "src/core/events/EventManager.h"
#include "src/events/popups/PanelBattle.h"
#include "src/events/popups/PopupGameOver.h"
#include "src/events/popups/PopupGamePaused.h"
#include "src/events/popups/PopupIngameToast.h"
#include "src/events/popups/PopupLoadBattle.h"
#include "src/events/popups/PopupLoading.h"
#include "src/events/popups/PopupRoundWarning.h"
#include "src/events/results/VfxDiamond.h"
#include "src/battle/hud/UiInGameDiamond.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/data/format/NumberFormat.h"
#include "tests/battle/RunCounterKit.h"
#include "tests/events/RunWindowsFixture.h"

namespace game {
namespace {

class RunSmallWindows : public testing::RunWindowsFixture {
protected:
    void SetUp() override {
        RunWindowsFixture::SetUp();
        startWindows();
    }
    // Gives the window of type T that is up at this moment, or nullptr when there is none, so one
    // call serves for both the open and the gone checks.
    template <class T>
    T* shown() { return findPopup<T>(T::kTemplateName); }

public:
    // Public because the openers in the table below reach it through a RunSmallWindows reference.
    // C++ does not let a test class derived from the fixture touch a protected member through a
    // reference to its base.
    int callbacks = 0;
};

// The timed windows close themselves after their time, never earlier and never by the back key.
TEST_F(RunSmallWindows, TimedWindowsCloseOnlyByTheirOwnTimer) {
    struct Case {
        const char* name;
        double seconds;
        std::function<Popup*(RunSmallWindows&)> open;
    };
    const Case cases[] = {
        {"round warning", PopupRoundWarning::kShowSeconds, [](RunSmallWindows&) { return CanvasGlobal::instance()->showPopupRoundWarning(); }},
        {"battle loading", PopupLoadBattle::kShowSeconds,
         [](RunSmallWindows& t) {
             auto* popup = CanvasGlobal::instance()->showPopup<PopupLoadBattle>();
             if (popup) popup->setData([&t] { ++t.callbacks; });
             return popup;
         }},
        {"toast", PopupIngameToast::kShowSeconds,
         [](RunSmallWindows&) {
             // The message goes in through the first call. The second one supplies the window
             // pointer that the table's opener has to return.
             CanvasGlobal::instance()->showPopupIngameToast("hello");
             return CanvasGlobal::instance()->showPopup<PopupIngameToast>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = 0;
        Popup* popup = c.open(*this);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->onBackPress());
        // Stops 0.2 seconds short of the window's time, where it must still be fully open. The
        // later wait ends 0.2 seconds after that time plus the closing wait.
        stepSeconds(c.seconds - 0.2);
        EXPECT_FALSE(popup->isClosing());
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
        // A window may be destroyed when it hides: only a weak handle may look at it now.
        engine::Ref<Popup> held(popup);
        stepSeconds(0.3 + Popup::kCloseWaitSeconds + 0.1);
        // Either ending passes: a destroyed window empties the weak handle, and a window that was
        // only hidden is inactive.
        EXPECT_FALSE(held && held->gameObject()->activeInHierarchy());
    }
}

TEST_F(RunSmallWindows, TheBattleLoadingCardRunsItsCallbackOnceAfterItsClose) {
    auto* card = CanvasGlobal::instance()->showPopup<PopupLoadBattle>();
    ASSERT_NE(card, nullptr);
    card->setData([this] { ++callbacks; });
    stepSeconds(PopupLoadBattle::kShowSeconds - 0.1);
    EXPECT_EQ(callbacks, 0);
    // Takes the clock from 0.1 seconds before the card's time to 0.1 after it, then through the
    // closing wait, since the callback belongs to the end of the close and not to the end of the
    // timer.
    stepSeconds(0.2 + Popup::kCloseWaitSeconds + 0.1);
    EXPECT_EQ(callbacks, 1);
    stepSeconds(2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RunSmallWindows, LoadingShowsItsTextUntilItsOpenerClosesIt) {
    PopupLoading* loading = CanvasGlobal::instance()->showPopupLoading("Loading the stage");
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->textContent);
    EXPECT_EQ(loading->textContent->text(), "Loading the stage");
    EXPECT_FALSE(loading->onBackPress());
    // Ten seconds with no change show that this window has no timer of its own and goes only
    // through Close.
    stepSeconds(10);
    EXPECT_NE(shown<PopupLoading>(), nullptr);
    loading->Close();
    stepSeconds(Popup::kCloseWaitSeconds + 0.1);
    EXPECT_EQ(shown<PopupLoading>(), nullptr);
}

TEST_F(RunSmallWindows, ASecondToastReplacesTheMessageAndGetsItsFullTime) {
    CanvasGlobal::instance()->showPopupIngameToast("first");
    // Leaves the first toast 0.3 seconds to live. If the second message did not start the time
    // again, the toast would be gone by the next check but one.
    stepSeconds(PopupIngameToast::kShowSeconds - 0.3);
    CanvasGlobal::instance()->showPopupIngameToast("second");
    PopupIngameToast* toast = shown<PopupIngameToast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->textContent->text(), "second");
    stepSeconds(PopupIngameToast::kShowSeconds - 0.3);
    EXPECT_NE(shown<PopupIngameToast>(), nullptr) << "the second message keeps its own time";
    // The second message has 0.3 seconds left, so 0.5 ends it with 0.2 to spare before the closing
    // wait is added.
    stepSeconds(0.5 + Popup::kCloseWaitSeconds + 0.1);
    EXPECT_EQ(shown<PopupIngameToast>(), nullptr);
}

TEST_F(RunSmallWindows, ASpawnedBossIsAnnouncedOnlyWhileTheAnnouncerIsOn) {
    auto* announcer = run->gameObject()->addComponent<MetaIngameToast>();
    EventManager::TriggerEvent(OnBossSpawnedEvent{});
    step();
    PopupIngameToast* toast = shown<PopupIngameToast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->textContent->text(), engine::Texts::get("ingameToast.boss"));
    // The first toast has to be completely gone, or the null checks that follow would find the old
    // window and say nothing about the later events.
    stepSeconds(PopupIngameToast::kShowSeconds + Popup::kCloseWaitSeconds + 0.2);
    ASSERT_EQ(shown<PopupIngameToast>(), nullptr);
    EventManager::TriggerEvent(OnNewRoundStart{});
    step();
    EXPECT_EQ(shown<PopupIngameToast>(), nullptr) << "a new round is not announced";
    announcer->setEnabled(false);
    EventManager::TriggerEvent(OnBossSpawnedEvent{});
    step();
    EXPECT_EQ(shown<PopupIngameToast>(), nullptr);
}

TEST_F(RunSmallWindows, GameOverButtonsDoNothing) {
    auto* over = CanvasGlobal::instance()->showPopup<PopupGameOver>();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->onBackPress());
    step();
    tap("ButtonRestart");
    tap("ButtonHome");
    stepSeconds(1);
    EXPECT_NE(shown<PopupGameOver>(), nullptr);
}

// The pause window holds the run until it closes, by its button or the back key, and lifts only its own pause.
TEST_F(RunSmallWindows, ThePauseWindowHoldsTheRunUntilItCloses) {
    // Both ways out go through the same checks, and the flag is printed with a failure to tell
    // which of them it was.
    for (const bool byBackKey : {false, true}) {
        CanvasGlobal::instance()->showPopupGamePaused();
        stepSeconds(0.5);
        PopupGamePaused* paused = shown<PopupGamePaused>();
        ASSERT_NE(paused, nullptr);
        EXPECT_TRUE(run->isPaused());
        if (byBackKey) paused->onBackPress();
        else find("ButtonResume")->getComponent<engine::Button>()->press();
        stepSeconds(1);
        EXPECT_EQ(shown<PopupGamePaused>(), nullptr) << byBackKey;
        EXPECT_FALSE(run->isPaused()) << byBackKey;
    }
    // This pause belongs to the test and comes before the window's own. Two pauses are held,
    // closing the window lifts one, and the run must still stand.
    run->pause();
    CanvasGlobal::instance()->showPopupGamePaused();
    stepSeconds(0.5);
    find("ButtonResume")->getComponent<engine::Button>()->press();
    stepSeconds(1);
    EXPECT_TRUE(run->isPaused());
}

TEST_F(RunSmallWindows, TheBattlePanelClosesItselfOnceAndCountsTheTilesEnemies) {
    engine::GameObject* go = engine::GameObject::create("PanelBattle");
    auto* panel = go->addComponent<PanelBattle>();
    ASSERT_EQ(PanelBattle::instance(), panel);
    panel->setCallBackOnClosed([this] { ++callbacks; });
    panel->setData(run->player(), TileEvent::Minion);
    // A Minion tile counts as one enemy.
    EXPECT_EQ(panel->enemyCount(), 1);
    EXPECT_EQ(panel->player(), run->player());
    stepSeconds(PanelBattle::kCloseSeconds - 0.2);
    EXPECT_EQ(callbacks, 0);
    stepSeconds(0.4);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(go->activeSelf());
    // The timed close left the object switched off but alive. It is switched on again so that a
    // second close can be tried, and the count stays at 1 because the action was already used up.
    go->setActive(true);
    panel->close();
    EXPECT_EQ(callbacks, 1) << "the on-closed action runs once";
}

// --- diamond flight ---

class DiamondFlight : public RunSmallWindows {
protected:
    void SetUp() override {
        RunSmallWindows::SetUp();
        engine::GameObject* hud = engine::GameObject::createUi("Hud");
        // The effect has to be built before it is read back: this call fills the vfxDiamond that
        // the next line casts. The counter goes under the same HUD object.
        scenekit::buildDiamondEffect(*MetaShowVfxReward::instance(), hud->transform());
        effect = dynamic_cast<VfxDiamond*>(MetaShowVfxReward::instance()->vfxDiamond.get());
        counter = testing::runCounter<UiInGameDiamond>("Diamonds", hud->transform(), true);
        stepSeconds(0.2);
    }
    int diamonds() const { return run->player()->currencyDiamondInt(); }

    VfxDiamond* effect = nullptr;
    UiInGameDiamond* counter = nullptr;
};

TEST_F(DiamondFlight, DiamondsCountOnlyWhenTheIconsLandAndTheCallbackSeesThem) {
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "the effect waits switched off";
    const int before = diamonds();
    // A value that the balance cannot show here, so a callback that did not run is told apart from
    // one that read a wrong amount.
    int seenInCallback = -1;
    MetaShowVfxReward::instance()->showReward(TypeReward::Diamond, 12, {0, 0, 0}, {}, [&] { seenInCallback = diamonds(); });
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->textCoinValue->text(), display::NumberFormat::formatNumber(12, engine::Texts::get("vfxDiamond.prefix")));
    EXPECT_EQ(diamonds(), before) << "nothing before the icons arrive";
    step(3);
    EXPECT_EQ(diamonds(), before);
    stepSeconds(4);
    EXPECT_EQ(diamonds(), before + 12);
    // The callback reads the raised balance, which fixes the order: credit first, then callback.
    EXPECT_EQ(seenInCallback, before + 12);
    EXPECT_EQ(counter->textValue->text(), std::to_string(before + 12));
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "switched off once the label has risen";
    EXPECT_FLOAT_EQ(effect->move->localPosition().y, VfxDiamond::kRiseHeight);
    // The last flight left the label at kRiseHeight, so new data has to put it back to 0 before it
    // can rise again.
    effect->setData(3);
    EXPECT_FLOAT_EQ(effect->move->localPosition().y, 0) << "the label starts low again";
}

TEST_F(DiamondFlight, TwoFlightsInARowEachCreditTheirOwnAmountOnce) {
    const int before = diamonds();
    int landed = 0;
    MetaShowVfxReward::instance()->showReward(TypeReward::Diamond, 5, {0, 0, 0}, {}, [&] { ++landed; });
    // Two steps are far too few for the first flight to land, so both are in the air together.
    // Each keeps its own amount, and 5 and 7 make 12; a shared amount overwritten by the second
    // would not.
    step(2);
    MetaShowVfxReward::instance()->showReward(TypeReward::Diamond, 7, {0, 0, 0}, {}, [&] { ++landed; });
    stepSeconds(5);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(diamonds(), before + 12);
}

TEST_F(DiamondFlight, AFlightWhoseCounterGoesStillCreditsOnceAndCallsBack) {
    const int before = diamonds();
    int landed = 0;
    MetaShowVfxReward::instance()->showReward(TypeReward::Diamond, 9, {0, 0, 0}, {}, [&] { ++landed; });
    step(5);
    // The counter is destroyed while the icons are on their way. The 9 diamonds and the callback
    // must not depend on it still being there.
    engine::Object::destroy(counter->gameObject());
    stepSeconds(4);
    EXPECT_EQ(diamonds(), before + 9);
    EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace game
