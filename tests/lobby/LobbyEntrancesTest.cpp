// The lobby's start-up windows, the nickname rule, the rating prompt's days, the lucky spin entrance, the
// where-to-get rows, the profile bar and the playlist.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/platform/ReviewService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/events/wheels/PopupLuckySpin.h"
#include "src/lobby/entrances/MetaDailyReward.h"
#include "src/lobby/entrances/MetaLuckySpin.h"
#include "src/lobby/entrances/MetaPatrolReward.h"
#include "src/lobby/entrances/MetaPopupEntranceWithId.h"
#include "src/lobby/entrances/MetaPopupEntrancePackegeReward.h"
#include "src/lobby/entrances/NickNameRule.h"
#include "src/lobby/entrances/PickNameMeta.h"
#include "src/lobby/entrances/PopupNickName.h"
#include "src/lobby/entrances/PopupRating.h"
#include "src/lobby/entrances/RatingHelper.h"
#include "src/lobby/entrances/ShowingRatingMeta.h"
#include "src/board/run/SessionRecorder.h"
#include "src/shop/popups/ILvSource.h"
#include "src/lobby/rewards/StartupPopupQueuingMeta.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/ui/popups/PopupQueueMeta.h"
#include "src/data/settings/GameSettings.h"
#include "src/lobby/rewards/PopupConfirmSellSpell.h"
#include "src/lobby/settings/BgmMeta.h"
#include "src/ui/widgets/UiUserProfile.h"
#include "src/ui/widgets/PlayerWords.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::GameObject;

// Checks the lobby's small windows, entrances and rules, often through a table of cases, by
// driving the component or helper and reading its state back. Tests on LobbyEntrancesTest use the
// fixture's canvases for popups, while the plain TEST cases call static functions without a scene.
// Rules tied to a day are moved on with engine::Clock, and delays with stepSeconds. Some tables
// run on state that earlier rows left behind, so the order of their rows is part of the test.
TEST(NickNameRuleTest, AcceptsLettersAndDigitsWithinTheLength) {
    // The accented name is split into two literals because a hex escape takes in every hex digit
    // after it: written as one, the letters a and b would become part of the escape. The cut-off
    // and the overlong UTF-8 sequences must come out as bad characters like any other.
    const struct {
        const char* name;
        NickNameVerdict verdict;
    } cases[] = {
        {"", NickNameVerdict::TooShort},
        {"ab", NickNameVerdict::TooShort},
        {"abc", NickNameVerdict::Valid},
        {"Player12345X", NickNameVerdict::Valid},
        {"Player12345XY", NickNameVerdict::TooLong},
        {"\xC3\xA9" "ab1", NickNameVerdict::Valid},            // an accented letter, two letters and a digit
        {"\xE5\xB0\x8F\xE6\x98\x8E\xE5\xA5\xBD", NickNameVerdict::Valid},  // three CJK letters
        {"two words", NickNameVerdict::BadCharacter},
        {"tab\there", NickNameVerdict::BadCharacter},
        {"line\nbreak", NickNameVerdict::BadCharacter},
        {"nul\x01x", NickNameVerdict::BadCharacter},
        {"<b>bold</b>", NickNameVerdict::BadCharacter},
        {"<color=red>x", NickNameVerdict::BadCharacter},
        {"{0}name", NickNameVerdict::BadCharacter},
        {"quote\"s", NickNameVerdict::BadCharacter},
        {"back\\slash", NickNameVerdict::BadCharacter},
        {"emoji\xF0\x9F\x98\x80", NickNameVerdict::BadCharacter},
        {"broken\xC3", NickNameVerdict::BadCharacter},
        {"over\xC0\xAFlong", NickNameVerdict::BadCharacter},
        {"\xEF\xBC\xA1\xEF\xBC\x91x", NickNameVerdict::Valid},  // full-width letter and digit
    };
    // With limits 3 and 12, "ab" (2) is too short, "Player12345X" (12) just fits and
    // "Player12345XY" (13) is one over.
    for (const auto& c : cases) EXPECT_EQ(NickNameRule::check(c.name, 3, 12), c.verdict) << '"' << c.name << '"';
}

class LobbyEntrancesTest : public testing::HeroScreensFixture {};

TEST_F(LobbyEntrancesTest, TheNicknameWindowSavesOnlyAValidName) {
    auto* popup = global->showPopup<PopupNickName>();
    step(2);
    ASSERT_NE(popup, nullptr);
    int updates = 0;
    // A local struct cannot use the test's own local variables, so the counter is handed in
    // through a pointer.
    struct Listener : IEventListener<UsernameUpdatedEvent> {
        int* count = nullptr;
        void OnEvent(UsernameUpdatedEvent) override { ++*count; }
    } listener;
    listener.count = &updates;
    EventManager::AddListener<UsernameUpdatedEvent>(&listener);
    // One name for each kind of refusal: empty, with spaces, with markup, and 17 characters long.
    for (const char* bad : {"", "a b c", "<i>x</i>", "waytoolongname123"}) {
        SCOPED_TRACE(bad);
        popup->inputField->setText(bad);
        // From the second name on the marker is still up from the round before, so this shows that
        // setting the text alone takes it down.
        EXPECT_FALSE(popup->markerInvalid->activeSelf()) << "editing hides the marker";
        popup->onClickButtonSave();
        EXPECT_TRUE(popup->markerInvalid->activeSelf());
        EXPECT_FALSE(PickNameMeta::hasSavedName());
    }
    // The input field itself drops the line break, so the rule sees "Hero42" and accepts it.
    // Handed straight to NickNameRule, a name with a line break is refused.
    popup->inputField->setText("Hero\n42");
    EXPECT_EQ(popup->inputField->text(), "Hero42");
    popup->onClickButtonSave();
    EXPECT_TRUE(PickNameMeta::hasSavedName());
    EXPECT_EQ(UserAccount::mainUser()->userName, "Hero42");
    // Five saves were tried and only the last went through, so a refused name must not raise the
    // event.
    EXPECT_EQ(updates, 1);
    // The listener lives on this test's stack and has to be taken off before the test returns, or
    // the event manager would be left with a dangling pointer.
    EventManager::RemoveListener<UsernameUpdatedEvent>(&listener);
}

// Until the player saves a name the profile shows the table's default; a saved name is the player's own
// words, and the text says so for anything that reads the screen for the table's words.
TEST_F(LobbyEntrancesTest, TheProfileNameIsTheTablesDefaultUntilThePlayerSavesTheirOwn) {
    GameObject* go = GameObject::createUi("Profile", global->transform());
    auto* name = go->addComponent<engine::Text>();
    auto* profile = go->addComponent<UiUserProfile>();
    profile->textName = name;
    const std::string byDefault = "Player " + std::to_string(GameSettings::uuid());
    // The rows build on one another, since a saved name stays saved. The last row saves a name
    // equal to the table's default: it is shown as usual but not marked as the player's own, so
    // having a save is not enough to set the mark.
    const struct {
        const char* saved;  // null: none saved yet
        const char* shown;
        bool own;
    } cases[] = {{nullptr, byDefault.c_str(), false}, {"Ada", "Ada", true}, {byDefault.c_str(), byDefault.c_str(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.saved) UserAccount::saveUsername(c.saved);
        profile->updateUi();
        EXPECT_EQ(name->text(), c.shown);
        EXPECT_EQ(PlayerWords::marks(go), c.own);
    }
}

TEST_F(LobbyEntrancesTest, PickNameAsksASecondInUntilANameIsSaved) {
    GameObject* go = GameObject::create("PickName");
    go->addComponent<PickNameMeta>();
    // Half a second falls short of the delay; the 0.6 s that follow bring the total to 1.1 s, just
    // past it.
    stepSeconds(0.5);
    EXPECT_FALSE(global->isAlreadyShown<PopupNickName>());
    stepSeconds(0.6);
    EXPECT_TRUE(global->isAlreadyShown<PopupNickName>());
    global->hidePopup<PopupNickName>();
    // Leaves the window time to close, so that the last check cannot take it for a new one.
    stepSeconds(0.5);
    UserAccount::saveUsername("Saved1");
    GameObject* again = GameObject::create("PickNameAgain");
    again->addComponent<PickNameMeta>();
    // Longer than the one-second delay, so a window that was still going to ask would be up by
    // now.
    stepSeconds(1.2);
    EXPECT_FALSE(global->isAlreadyShown<PopupNickName>());
    // Only the component goes. The GameObject stays, so it can still be asked.
    EXPECT_EQ(again->getComponent<PickNameMeta>(), nullptr) << "it leaves once a name exists";
}

TEST_F(LobbyEntrancesTest, RatingPromptOncePerDayOfTheMonthUntilRated) {
    // The rows share one stored day, and only rows with prompt set write it. 5 June stores 5,
    // which refuses the second 5 June; 6 June stores 6, which also refuses 6 July; 7 July differs
    // and is allowed.
    const struct {
        int year, month, day;
        bool prompt;  // asked and shown
        bool can;
    } days[] = {
        {2026, 6, 5, true, true},   {2026, 6, 5, false, false}, {2026, 6, 6, true, true},
        {2026, 7, 6, false, false},  // the same day number a month on
        {2026, 7, 7, false, true},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(std::to_string(d.month) + "/" + std::to_string(d.day));
        engine::Clock::setNow(DateTime(d.year, d.month, d.day, 12));
        EXPECT_EQ(RatingHelper::canRequestRating(), d.can);
        if (d.prompt) RatingHelper::setDayRequestRating();
    }
    RatingHelper::setRated();
    // The 1st differs from the stored 6, so the day alone would allow a prompt and the refusal can
    // only come from the rated mark.
    engine::Clock::setNow(DateTime(2026, 8, 1, 12));
    EXPECT_FALSE(RatingHelper::canRequestRating());
    RatingHelper::init();
    EXPECT_TRUE(RatingHelper::instance().alreadyRated) << "the rated mark is read back from the store";
}

TEST_F(LobbyEntrancesTest, OnlyAWonRunQueuesThePrompt) {
    GameObject::create("Queue")->addComponent<PopupQueueMeta>();
    auto* session = GameObject::create("Session")->addComponent<SessionRecorder>();
    // A prompt that is found but inactive counts as not up, so a closed one left in the scene does
    // no harm.
    auto promptUp = [this] {
        GameObject* prompt = find("PopupRating");
        return prompt && prompt->activeInHierarchy();
    };
    // None and Lose come before the first Win, while no prompt has used up the day, so their
    // refusal rests on the result alone. The clock is not moved between rows, which is why the
    // second Win is refused.
    const struct {
        GameResult result;
        bool prompt;
    } cases[] = {{GameResult::None, false}, {GameResult::Lose, false}, {GameResult::Win, true}, {GameResult::Win, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        session->setLastGameResult(c.result);
        // Each row gets a new component, as if the lobby had been entered again after the run.
        GameObject* lobby = GameObject::create("LobbyRating");
        lobby->addComponent<ShowingRatingMeta>();
        // The prompt is due between 0.4 and 0.6 s after the lobby appears, so these two waits sit
        // on either side of it.
        stepSeconds(0.4);
        EXPECT_FALSE(promptUp());
        stepSeconds(0.2);
        EXPECT_EQ(promptUp(), c.prompt) << "a second win the same day asks no more";
        // Closed and given half a second to go, or the last row would still find the prompt of the
        // row before.
        if (GameObject* prompt = find("PopupRating")) prompt->getComponent<Popup>()->Close();
        stepSeconds(0.5);
        engine::Object::destroy(lobby);
    }
}

TEST_F(LobbyEntrancesTest, HighRatingsHandOverToTheReview) {
    engine::ReviewService::reset();
    // Index 2 means three stars and launches no review; index 3 means four stars and does. Index 9
    // lies past the last star and is held to index 4, which gives min(9, 4) + 1 = 5 stars.
    const struct {
        int star;  // index tapped
        int launched;
    } cases[] = {{2, 0}, {3, 1}, {9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        // The rated mark is held in memory as well as in the store. Deleting the key and then
        // calling init() clears both, so each row starts unrated.
        engine::PlayerPrefs::deleteKey(std::string(RatingHelper::kRatedKey));
        RatingHelper::init();
        engine::ReviewService::reset();
        auto* popup = global->showPopup<PopupRating>();
        step(3);
        ASSERT_NE(popup, nullptr);
        // Submitting without stars must also leave the window usable, since the same popup goes on
        // to take the star and the second submit.
        popup->onClickButtonSubmit();
        EXPECT_FALSE(RatingHelper::instance().alreadyRated) << "no stars, nothing stored";
        popup->onTriggerStar(c.star);
        EXPECT_EQ(popup->selectedStars, std::min(c.star, 4) + 1);
        popup->onClickButtonSubmit();
        stepSeconds(1);
        EXPECT_TRUE(RatingHelper::instance().alreadyRated);
        EXPECT_EQ(engine::ReviewService::launchedCount(), c.launched);
    }
}

TEST_F(LobbyEntrancesTest, TheLuckySpinOpensOnlyOnTodaysFreeSpin) {
    GameObject* go = GameObject::createUi("EntranceLuckySpin", local->transform());
    auto* entrance = go->addComponent<MetaLuckySpin>();
    auto wheelUp = [this] {
        GameObject* wheel = find("PopupLuckySpin");
        return wheel && wheel->activeInHierarchy();
    };
    ASSERT_TRUE(entrance->hasNotification());
    entrance->onClick();
    step(2);
    EXPECT_TRUE(wheelUp());
    // The light goes out on opening alone: the test has pressed nothing inside the wheel.
    EXPECT_FALSE(entrance->hasNotification());
    // The first wheel has to be gone before the second click, or wheelUp would see it and the
    // check for no second spin would fail.
    find("PopupLuckySpin")->getComponent<Popup>()->Close();
    stepSeconds(0.5);
    entrance->onClick();
    step(2);
    EXPECT_FALSE(wheelUp()) << "no second spin today";
    // Only the date moves here. No frame is stepped, so hasNotification has to work from the clock
    // when asked.
    engine::Clock::setNow(DateTime(2026, 6, 2, 9));
    EXPECT_TRUE(entrance->hasNotification());
}

TEST_F(LobbyEntrancesTest, TheDailyWindowsWaitForTheSecondSession) {
    GameObject::create("Queue")->addComponent<PopupQueueMeta>();
    auto calendarUp = [this] {
        GameObject* calendar = find("PopupDailyReward");
        return calendar && calendar->activeInHierarchy();
    };
    ASSERT_EQ(GameSettings::sessionCount(), 1);
    // With a claim waiting from the start, an empty first session is due to the session count and
    // not to a lack of anything to show.
    ASSERT_TRUE(PopupDailyReward::isClaimWaiting());
    GameObject* first = GameObject::create("Startup");
    first->addComponent<StartupPopupQueuingMeta>();
    stepSeconds(1);
    EXPECT_FALSE(calendarUp()) << "the very first start queues nothing";
    GameSettings::init();  // the next start of the application
    ASSERT_EQ(GameSettings::sessionCount(), 2);
    // Today's deal step already used: the calendar is the only window of this start.
    TimedRewardLimits::countToNextReward(TimedRewardId::DailyDeal, 1);
    // A fresh object stands for the new start; what the first component did must not count against
    // it.
    GameObject* second = GameObject::create("StartupAgain");
    second->addComponent<StartupPopupQueuingMeta>();
    // The window is due between 0.4 and 0.6 s after the start.
    stepSeconds(0.4);
    EXPECT_FALSE(calendarUp());
    stepSeconds(0.2);
    EXPECT_TRUE(calendarUp());
    // The component is looked up only after its window has closed and half a second has passed, as
    // it stays until its windows are done.
    find("PopupDailyReward")->getComponent<Popup>()->Close();
    stepSeconds(0.5);
    EXPECT_EQ(second->getComponent<StartupPopupQueuingMeta>(), nullptr) << "it leaves once its windows have been shown";
}

TEST_F(LobbyEntrancesTest, SmallEntrancesLightAndOpen) {
    GameObject* go = GameObject::createUi("Entrances", local->transform());
    auto* daily = go->addComponent<MetaDailyReward>();
    EXPECT_TRUE(daily->hasNotification());
    // One count on the daily login uses up today's claim, and the light goes out with no refresh
    // call.
    TimedRewardLimits::countToNextReward(TimedRewardId::DailyLogin, 1);
    EXPECT_FALSE(daily->hasNotification());
    // The first look at the patrol starts its ten minutes.
    auto* patrol = go->addComponent<MetaPatrolReward>();
    step();
    EXPECT_FALSE(patrol->hasNotification());
    // Moving the clock runs no frame, so the patrol's light is refreshed by hand before it is read
    // again.
    engine::Clock::advance(engine::TimeSpan::fromMinutes(10));
    patrol->refreshNotification();
    EXPECT_TRUE(patrol->hasNotification());
    auto* byId = go->addComponent<MetaPopupEntranceWithId>();
    // The popup is chosen by this string alone, so it has to match the name the window is found by
    // below.
    byId->popupId = "PopupDailyReward";
    byId->onClick();
    step(2);
    GameObject* calendar = find("PopupDailyReward");
    EXPECT_TRUE(calendar && calendar->activeInHierarchy());
}

TEST_F(LobbyEntrancesTest, ConfirmingTheSaleClosesThenRuns) {
    addPopupTemplate<PopupConfirmSellSpell>(CanvasGlobal::templatePath("PopupConfirmSellSpell"), "PopupConfirmSellSpell", [](auto*) {});
    for (bool withAction : {false, true}) {
        auto* popup = global->showPopup<PopupConfirmSellSpell>();
        step(2);
        ASSERT_NE(popup, nullptr);
        int runs = 0;
        // Without an action the popup gets an empty std::function. Calling that would throw
        // std::bad_function_call, so confirming has to cope with having nothing to run.
        popup->setData(1500, withAction ? std::function<void()>([&runs] { ++runs; }) : std::function<void()>());
        popup->onClickButtonConfirm();
        // The second press comes in the same frame, while the popup is already closing. The sale
        // must not run twice, so runs stays at 1.
        popup->onClickButtonConfirm();
        EXPECT_TRUE(popup->isClosing());
        EXPECT_EQ(runs, withAction ? 1 : 0);
        stepSeconds(0.5);
    }
}

TEST(UserProfileTest, TheLevelBarStaysWithinItsLevel) {
    // Level 1 spans 0 to 89 xp and level 2 spans 90 to 149. So 45 gives 45/90 = 0.5, 120 gives
    // (120 - 90)/60 = 0.5 and 149 gives 59/60, while 90 and 150 already open the next level with
    // an empty bar.
    const struct {
        std::int64_t xp;
        int level;
        float progress;
    } cases[] = {{0, 1, 0.0f}, {45, 1, 0.5f}, {90, 2, 0.0f}, {120, 2, 0.5f}, {149, 2, 59.0f / 60.0f}, {150, 3, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerLevelCurve::xpToLevelRounded(c.xp), c.level) << c.xp;
        EXPECT_NEAR(UiUserProfile::progressOf(c.xp), c.progress, 0.01f) << c.xp;
    }
    float last = 0;
    int level = 1;
    // Walks every xp value to catch rounding that would push the bar out of 0 to 1 or make it slip
    // back as xp grows.
    for (std::int64_t xp = 0; xp < 5000; ++xp) {
        const float p = UiUserProfile::progressOf(xp);
        ASSERT_GE(p, 0.0f);
        ASSERT_LE(p, 1.0f);
        const int now = PlayerLevelCurve::xpToLevelRounded(xp);
        // The bar may fall only where the level changes, as from 59/60 at 149 to 0 at 150. That
        // step is not compared, and last then starts over from the new level's value.
        if (now == level) {
            ASSERT_GE(p, last) << "xp " << xp;
        }
        level = now;
        last = p;
    }
}

TEST_F(LobbyEntrancesTest, ThePlaylistPlaysInOrderOrShuffledWithoutRepeats) {
    GameObject* go = GameObject::create("Bgm");
    // Kept inactive so that the component does not start playing by itself; only the calls below
    // move the playlist on.
    go->setActive(false);
    BgmMeta& meta = *go->addComponent<BgmMeta>();
    // Empty entries will do, as pickNext returns an index and no clip is played.
    meta.listBgm.resize(3);
    std::vector<int> inOrder;
    for (int i = 0; i < 5; ++i) inOrder.push_back(meta.pickNext());
    EXPECT_EQ(inOrder, (std::vector<int>{0, 1, 2, 0, 1}));
    meta.playShuffle = true;
    // No track has index -1, so the first shuffled pick is free and may equal the last one picked
    // in order.
    int previous = -1;
    std::set<int> seen;
    // Two picks in a row must differ, and 60 picks are plenty for all three tracks to turn up, so
    // the size check below does not hang on luck.
    for (int i = 0; i < 60; ++i) {
        const int pick = meta.pickNext();
        EXPECT_NE(pick, previous);
        seen.insert(pick);
        previous = pick;
    }
    EXPECT_EQ(seen.size(), 3u);
    // With a single track the rule against repeats has to give way. The pick before may also have
    // been 1 or 2, which the shortened list no longer holds.
    meta.listBgm.resize(1);
    EXPECT_EQ(meta.pickNext(), 0);
    EXPECT_EQ(meta.pickNext(), 0);
}

}  // namespace
}  // namespace game
