// The tutorial director stepped through a scripted run: the start guard, fades and delays, taps and game
// events, skip, and one end.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/ui/tutorial/TutorialDirector.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {
using namespace game;
using engine::GameObject;

// Gives the tests a public way to the director's event and skip calls, which a real tutorial makes
// from inside.
class EventTutorial : public TutorialDirector {
public:
    void gameEvent() { advanceOnEvent(); }
    void pressSkip() { skipTut(); }
};

class TutorialTest : public engine::testing::EngineFixture {
protected:
    struct Card {
        float delay = 0;
        bool pauseSerie = false;
        bool instantFadeOut = false;
    };
    // Builds one card object per entry, in order, so a card's position in the list is its tutorial
    // index. Everything hangs under a root that is off until the catcher, cards and callbacks are
    // in place, because activation and the step after it start the director.
    EventTutorial* tutorial(std::initializer_list<Card> cards) {
        GameObject* canvas = uikit::canvas();
        GameObject* root = GameObject::createUi("Tutorial", canvas->transform());
        root->setActive(false);
        auto* director = root->addComponent<EventTutorial>();
        GameObject* catcher = GameObject::createUi("Catcher", root->transform());
        director->touchReceiver = catcher->addComponent<TouchDownOneTime>();
        director->touchReceiver->image = catcher->addComponent<engine::Image>();
        int i = 0;
        for (const Card& c : cards) {
            GameObject* go = GameObject::createUi("Card" + std::to_string(i++), root->transform());
            auto* card = go->addComponent<TutorialItem>();
            card->canvasGroup = go->addComponent<engine::CanvasGroup>();
            card->delay = c.delay;
            card->pauseSerie = c.pauseSerie;
            card->instantFadeOut = c.instantFadeOut;
            // Cards begin switched off; shown() relies on that to tell when the director brings
            // one in.
            go->setActive(false);
            director->tutorialItems.push_back(card);
        }
        // Records the index of each finished card and counts the endings, so a test can see both
        // order and repetition.
        director->onCompleteAStep = [this](int index) { steps.push_back(index); };
        director->onTutEndedOrSkipped = [this] { ++ended; };
        root->setActive(true);
        step();
        return director;
    }
    // Calls the catcher's handler directly, bypassing raycasts. A card that refuses taps is
    // therefore checked through raycastTarget instead.
    void tap(TutorialDirector* d) { d->touchReceiver->onTouchDown(); }
    static bool shown(TutorialDirector* d, int index) { return d->tutorialItems[static_cast<std::size_t>(index)]->gameObject()->activeSelf(); }
    static float alpha(TutorialDirector* d, int index) { return d->tutorialItems[static_cast<std::size_t>(index)]->canvasGroup->alpha(); }

    std::vector<int> steps;
    int ended = 0;
};

TEST_F(TutorialTest, TapsWaitForTheStartGuardAndAdvanceOneCardAFrame) {
    auto* d = tutorial({{}, {}, {}});
    // Still inside the start guard, so this tap is dropped. At 0.82 s taps count, but the second
    // one in the same frame finds a transition running and does not advance again.
    stepSeconds(0.5);
    tap(d);
    EXPECT_EQ(d->currentTutIndex, 0);
    stepSeconds(0.32);
    tap(d);
    tap(d);
    EXPECT_EQ(d->currentTutIndex, 1);
    EXPECT_EQ(steps, std::vector<int>{0});
}

TEST_F(TutorialTest, OneCardEndsHalfASecondAfterItsTap) {
    auto* d = tutorial({{}});
    // A reference that turns false when the object is destroyed, so the test can ask about the
    // root after the director has removed it.
    engine::Ref<GameObject> root(d->gameObject());
    stepSeconds(0.8);
    tap(d);
    // The checks at 0.45 and 0.55 s bracket the half second between the tap and the end.
    stepSeconds(0.45);
    EXPECT_EQ(ended, 0);
    stepSeconds(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(root);
    EXPECT_EQ(steps, std::vector<int>{0});
}

TEST_F(TutorialTest, DelaysAndInstantFadeOuts) {
    // Card 0 leaves without a fade, and card 1 then comes in within three frames despite its delay
    // of 2. The next test has the same delay after a card that does fade, and there it is waited
    // out.
    auto* d = tutorial({{0, false, true}, {2}, {}});
    stepSeconds(0.8);
    tap(d);
    step(3);  // no delay and no fade: in within the next frames
    EXPECT_TRUE(shown(d, 1));
    EXPECT_FLOAT_EQ(alpha(d, 1), 1);
    EXPECT_FALSE(d->isTransitioning);
    tap(d);
    stepSeconds(0.25);
    EXPECT_FALSE(shown(d, 2));  // the previous card fades out first
    stepSeconds(0.2);
    EXPECT_TRUE(shown(d, 2));
    EXPECT_LT(alpha(d, 2), 1);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(alpha(d, 2), 1);
}

TEST_F(TutorialTest, ACardAfterAFadeWaitsItsDelayPlusTheFade) {
    auto* d = tutorial({{}, {2}});
    stepSeconds(0.8);
    tap(d);
    // The 2 s delay alone has passed, but not the fade-out before it; at 2.35 s both have.
    stepSeconds(2.2);
    EXPECT_FALSE(shown(d, 1));
    stepSeconds(0.15);
    EXPECT_TRUE(shown(d, 1));
}

// pauseSerie turns off the catcher's raycast target, so touches pass it by and a game event is
// what moves the series on.
TEST_F(TutorialTest, APausedCardTakesNoTapsButAnEvent) {
    auto* d = tutorial({{0, true}, {}});
    stepSeconds(0.8);
    EXPECT_FALSE(d->touchReceiver->image->raycastTarget());
    d->gameEvent();
    EXPECT_EQ(d->currentTutIndex, 1);
}

TEST_F(TutorialTest, AnEventDuringATransitionIsKeptNotLost) {
    auto* d = tutorial({{}, {0, true}, {}});
    stepSeconds(0.8);
    tap(d);
    EXPECT_TRUE(d->isTransitioning);
    d->gameEvent();  // arrives while card 1 is still coming in
    EXPECT_EQ(d->currentTutIndex, 1);
    // The kept event is applied when the transition ends, so card 1 finishes without a second call
    // and both indices are reported in order.
    stepSeconds(0.7);
    EXPECT_EQ(d->currentTutIndex, 2);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
}

// Two skips and a tap during a transition still give one ending, and the later second adds none.
// The skipped cards are not reported as steps; card 0 is, because it was tapped.
TEST_F(TutorialTest, SkipEndsOnceEvenDuringATransition) {
    auto* d = tutorial({{}, {}, {}});
    stepSeconds(0.8);
    tap(d);
    d->pressSkip();
    d->pressSkip();
    tap(d);
    stepSeconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(steps, std::vector<int>{0});
    stepSeconds(1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
