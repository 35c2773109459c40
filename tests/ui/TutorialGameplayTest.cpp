// The first run's tutorial on a real board: its one-time loader, the cards advanced by board events, the
// fixed dice, the rolls made for the player, the popup-queue holds and the enemies' health cut.
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "engine/input/Input.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/board/tutorial/MetaTutorialGameplay.h"
#include "src/core/events/EventManager.h"
#include "src/board/tutorial/TutorialGameplay.h"
#include "tests/board/BoardFixture.h"
#include "tests/engine/ui/UiTestKit.h"

namespace game {
namespace {

const std::string kName(TutorialGameplay::kResourceName);

class TutorialGameplayTest : public testing::BoardFixture {
protected:
    TutorialGameplayTest() {
        engine::Texts::load(engine::Texts::defaultFile());
        scenekit::registerTutorialTemplates();
        // A treasure window the test can see open and close.
        engine::Templates::add(CanvasGlobal::templatePath("PopupTreasure1"), [] {
            engine::GameObject* go = engine::GameObject::createUi("PopupTreasure1");
            go->rectTransform()->setSizeDelta({600, 400});
            go->addComponent<Popup>();
            return go;
        });
    }

    // The run with the die on, then the tutorial with its first card in.
    void startTutorial(bool withDieButton = false) {
        startAndSettle();
        if (withDieButton) placeDieButton();
        ASSERT_TRUE(CanvasGlobal::loadOneTimeTutorial(kName, 0, uikit::canvas()->transform(), onStart(), {}));
        stepSeconds(0.8);
        ASSERT_NE(tutorial.get(), nullptr);
    }
    std::function<void(TutorialDirector*)> onStart() {
        return [this](TutorialDirector* d) { tutorial = dynamic_cast<TutorialGameplay*>(d); };
    }
    int card() { return tutorial->currentTutIndex; }
    // A tap on the catcher, then time for the next card to come in.
    void tapThrough() {
        tutorial->touchReceiver->onTouchDown();
        stepSeconds(0.7);
    }
    // The next landing's event, whatever the tile holds.
    void steer(TileEvent event) {
        run->testTile = true;
        run->tileEventForTest = event;
    }
    Popup* treasure() {
        Popup* popup = queue->currentPopup.get();
        return popup && popup->gameObject()->name().find("PopupTreasure1") != std::string::npos && popup->gameObject()->activeInHierarchy()
                   ? popup
                   : nullptr;
    }
    // The die's button where the board has it, on a canvas under the tutorial's, taking presses while the
    // die does.
    void placeDieButton() {
        engine::GameObject* button = uikit::box(uikit::canvas("Hud"), "Dice", kDieAt, {260, 260});
        button->addComponent<engine::Image>();
        button->addComponent<engine::Button>()->onClick.addListener([this] {
            if (dice->isActive()) dice->onClickRoll();
        });
    }
    void tapAt(engine::Vector2 at) {
        engine::Input::pointerDown(at);
        step();
        engine::Input::pointerUp(at);
        step();
    }
    void tapDie() { tapAt(kDieAt); }
    static constexpr engine::Vector2 kDieAt{540, 260};

    float enemyHpPercent() { return player->getBuffValue(EntityType::Enemy, StatType::Hp).percent; }

    engine::Ref<TutorialGameplay> tutorial;
};

TEST_F(TutorialGameplayTest, TheFirstRunFollowsTheScript) {
    startTutorial();
    EXPECT_EQ(card(), 0);
    EventManager::TriggerEvent(StartHeroesClaimedEvent{});
    stepSeconds(0.7);
    ASSERT_EQ(card(), 1);
    EXPECT_FLOAT_EQ(enemyHpPercent(), -0.5f);

    tapThrough();  // card 1 hidden: the next face is 3
    steer(TileEvent::Treasure1);
    tapThrough();  // card 2 hidden: the die is rolled for the player
    stepSeconds(3);
    EXPECT_EQ(dice->resultValue(), 3);
    EXPECT_EQ(tokenIndex(), 3);
    // The treasure landing moved on to card 4 and holds the treasure window behind it.
    EXPECT_EQ(card(), 4);
    EXPECT_EQ(treasure(), nullptr);
    EXPECT_TRUE(tutorial->treasureQueueResume);

    tapThrough();  // card 4 hidden: the window opens; the next face is 1
    ASSERT_NE(treasure(), nullptr);
    treasure()->Close();
    stepSeconds(0.5);
    steer(TileEvent::Rescue);
    tapThrough();  // card 5 hidden: rolled
    stepSeconds(3);
    EXPECT_EQ(dice->resultValue(), 1);
    EXPECT_EQ(tokenIndex(), 4);
    EXPECT_EQ(card(), 7);
    EXPECT_TRUE(tutorial->rescueQueueResume);

    // Card 7 hidden: the rescue goes on (its window ends at once here, and its close advances card 8 as
    // soon as that card is in); the next face is 3.
    steer(TileEvent::Coin);
    tapThrough();
    stepSeconds(0.5);
    EXPECT_EQ(card(), 9);
    EXPECT_FALSE(tutorial->rescueQueueResume);

    dice->onClickRoll();  // the player's own roll lands on coins: card 9 stays, the next face is 6
    stepSeconds(3);
    EXPECT_EQ(dice->resultValue(), 3);
    EXPECT_EQ(card(), 9);
    run->testTile = false;
    tapThrough();  // card 9 hidden: rolled
    stepSeconds(3);
    EXPECT_EQ(dice->resultValue(), 6);
    EXPECT_EQ(tokenIndex(), 13);
    EXPECT_EQ(card(), 10);

    // The enemies' health was cut once for the whole way.
    EXPECT_FLOAT_EQ(enemyHpPercent(), -0.5f);
}

TEST_F(TutorialGameplayTest, TheMinionBattleWaitsForItsCard) {
    startTutorial();
    dice->activeRaycatDice(false);  // no walks of its own under the script
    for (int i = 0; i < 8; ++i) tapThrough();
    ASSERT_EQ(card(), 8);
    EventManager::TriggerEvent(PopupRescureClosedEvent{});
    stepSeconds(0.7);
    tapThrough();
    tapThrough();
    ASSERT_EQ(card(), 11);
    EventManager::TriggerEvent(OnPreShowingTileEvent{TileEvent::Minion});
    int battles = 0;
    queue->addRunnerToQueue(std::make_shared<ActionRunner>([&battles](ActionRunner::OnComplete done) {
        ++battles;
        if (done) done();
    }));
    stepSeconds(0.7);
    EXPECT_EQ(card(), 12);
    EXPECT_EQ(battles, 0);
    tapThrough();
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(queue->queuedCount(), 0);
}

TEST_F(TutorialGameplayTest, EventsOfAnotherCardAreIgnored) {
    startTutorial();
    tapThrough();
    tapThrough();
    ASSERT_EQ(card(), 2);
    EventManager::TriggerEvent(StartHeroesClaimedEvent{});
    EventManager::TriggerEvent(OnPreShowingTileEvent{TileEvent::Treasure1});
    EventManager::TriggerEvent(PopupRescureClosedEvent{});
    stepSeconds(1);
    EXPECT_EQ(card(), 2);
    EXPECT_EQ(queue->queuedCount(), 0);
}

TEST_F(TutorialGameplayTest, AnEventWhileItsCardComesInIsKept) {
    startTutorial();
    for (int i = 0; i < 7; ++i) tapThrough();
    ASSERT_EQ(card(), 7);
    tutorial->touchReceiver->onTouchDown();
    ASSERT_EQ(card(), 8);
    ASSERT_TRUE(tutorial->isTransitioning);
    EventManager::TriggerEvent(PopupRescureClosedEvent{});
    stepSeconds(0.7);
    EXPECT_EQ(card(), 9);
}

TEST_F(TutorialGameplayTest, HoldsNeverLeaveTheQueueWaiting) {
    startTutorial();
    // A hold that the queue reaches after its card has gone passes at once.
    for (int i = 0; i < 8; ++i) tapThrough();
    ASSERT_GE(card(), 8);
    int passed = 0;
    tutorial->holdQueueForRescue([&passed] { ++passed; });
    EXPECT_EQ(passed, 1);
    // A hold kept when the tutorial is skipped is let go with it.
    int minion = 0;
    tutorial->holdQueueForMinion([&minion] { ++minion; });
    EXPECT_EQ(minion, 0);
    engine::Button* skip = tutorial->tutorialItems[static_cast<std::size_t>(card())]->buttonSkip;
    ASSERT_NE(skip, nullptr);
    skip->onClick.invoke();
    stepSeconds(0.6);
    EXPECT_EQ(tutorial.get(), nullptr);
    EXPECT_EQ(minion, 1);
}

TEST_F(TutorialGameplayTest, RollsForThePlayerOnlyWhenTheDieTakesPresses) {
    startTutorial();
    tapThrough();
    dice->activeRaycatDice(false);
    tapThrough();  // card 2 hidden while the die is off: no roll, the face stays fixed for the player
    stepSeconds(1);
    EXPECT_EQ(dice->rollCount(), 0);
    dice->activeRaycatDice(true);
    dice->onClickRoll();
    stepSeconds(1);
    EXPECT_EQ(dice->resultValue(), 3);
}

// A tap on the die is never the tutorial's alone: it rolls whether the card waits for a tap (and the same
// tap moves the tutorial on) or is still fading in (and the tutorial drops the tap).
TEST_F(TutorialGameplayTest, ATapOnTheDieAlwaysRollsIt) {
    startTutorial(true);
    steer(TileEvent::Empty);

    tapDie();  // card 0 is in
    EXPECT_FALSE(dice->isActive()) << "rolling";
    EXPECT_EQ(card(), 1);
    for (int i = 0; i < 7200 && !dice->isActive(); ++i) step();
    ASSERT_TRUE(dice->isActive());

    tutorial->touchReceiver->onTouchDown();  // card 1 hidden: the next face is 3
    stepSeconds(0.35);
    ASSERT_TRUE(tutorial->isTransitioning);
    tapDie();  // card 2 is fading in
    EXPECT_FALSE(dice->isActive()) << "rolling";
    EXPECT_EQ(card(), 2);
    stepSeconds(1);
    EXPECT_EQ(dice->resultValue(), 3);
}

// The skip button's press is the skip's alone: the tutorial ends without counting the card as done.
TEST_F(TutorialGameplayTest, APressOnSkipEndsWithoutCompletingTheCard) {
    startTutorial();
    int completed = 0;
    tutorial->onCompleteAStep = [&completed](int) { ++completed; };
    engine::RectTransform* skip = tutorial->tutorialItems[0]->buttonSkip->gameObject()->rectTransform();
    const engine::Vector3 at = skip->position();
    tapAt({at.x, at.y});
    stepSeconds(0.6);
    EXPECT_EQ(tutorial.get(), nullptr);
    EXPECT_EQ(completed, 0);
}

// The one-time loader: shown the first time, never again; a tutorial whose delay never ended stays unseen.
TEST_F(TutorialGameplayTest, TheTutorialIsShownOncePerInstall) {
    startAndSettle();
    int started = 0;
    auto count = [&started](TutorialDirector*) { ++started; };
    ASSERT_TRUE(CanvasGlobal::loadOneTimeTutorial(kName, 2, nullptr, count, {}));
    EXPECT_FALSE(CanvasGlobal::loadOneTimeTutorial(kName, 0, nullptr, count, {}));  // already on its way
    EXPECT_EQ(engine::PlayerPrefs::getInt(kName), 0);
    // The app goes away during the delay: nothing was shown, and nothing says it was.
    engine::Object::destroy(CanvasGlobal::instance()->gameObject());
    stepSeconds(2.5);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(engine::PlayerPrefs::getInt(kName), 0);

    engine::GameObject::create("CanvasGlobal")->addComponent<CanvasGlobal>();
    step();
    ASSERT_TRUE(CanvasGlobal::loadOneTimeTutorial(kName, 0.5f, nullptr, count, {}));
    stepSeconds(0.6);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(engine::PlayerPrefs::getInt(kName), 1);
    EXPECT_FALSE(CanvasGlobal::loadOneTimeTutorial(kName, 0, nullptr, count, {}));
    stepSeconds(0.2);
    EXPECT_EQ(started, 1);
}

TEST_F(TutorialGameplayTest, AMissingTutorialIsAnErrorAndStaysUnseen) {
    startAndSettle();
    int started = 0;
    ASSERT_TRUE(CanvasGlobal::loadOneTimeTutorial("NoSuchTutorial", 0, nullptr, [&started](TutorialDirector*) { ++started; }, {}));
    stepSeconds(0.2);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(engine::PlayerPrefs::getInt("NoSuchTutorial"), 0);
}

TEST_F(TutorialGameplayTest, TheRunSceneStartsItOnceAndLaterRunsDropTheStarter) {
    startAndSettle();
    engine::Ref<engine::GameObject> first(engine::GameObject::create("MetaTutorialGameplay"));
    first->addComponent<MetaTutorialGameplay>();
    stepSeconds(0.2);
    EXPECT_TRUE(first);
    EXPECT_EQ(engine::PlayerPrefs::getInt(kName), 1);
    engine::Ref<engine::GameObject> second(engine::GameObject::create("MetaTutorialGameplay"));
    second->addComponent<MetaTutorialGameplay>();
    step();
    EXPECT_TRUE(second);
    stepSeconds(0.15);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace game
