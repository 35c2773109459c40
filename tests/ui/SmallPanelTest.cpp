// Story pages, two-state objects and the animation starter.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/ui/widgets/SpineAnimationPlayer.h"
#include "src/ui/widgets/TwoStateObject.h"
#include "src/ui/widgets/UiStory.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {
using namespace game;
using engine::GameObject;

class SmallPanelTest : public engine::testing::EngineFixture {
protected:
    // Builds the page switched off, so its fields are filled before it first becomes active, and
    // hands it back still off; the tests bring it up with show().
    UiStory* page() {
        GameObject* canvas = uikit::canvas();
        GameObject* go = GameObject::createUi("Page", canvas->transform());
        go->setActive(false);
        auto* story = go->addComponent<UiStory>();
        story->canvasGroup = go->addComponent<engine::CanvasGroup>();
        story->text = GameObject::createUi("Text", go->transform())->addComponent<engine::RevealText>();
        // The sentence below has 33 characters, so at 10 a second the full reveal takes 3.3 s.
        story->text->setCharactersPerSecond(10);
        story->text->setText("Once upon a time the dice rolled.");
        story->buttonNext = GameObject::createUi("Next", go->transform());
        story->buttonNext->setActive(false);
        // Passes the end of the reveal on to the page. The tests expect buttonNext to come on
        // afterwards.
        story->text->onAllFadedIn.addListener([story] { story->onFadedInEntireText(); });
        return story;
    }
};

TEST_F(SmallPanelTest, AStoryPageFadesInAndOffersNextWhenTheTextIsOut) {
    UiStory* story = page();
    story->show();
    EXPECT_FLOAT_EQ(story->canvasGroup->alpha(), 0);
    stepSeconds(0.55);
    EXPECT_FLOAT_EQ(story->canvasGroup->alpha(), 1);
    // By now about 5 of the 33 characters can be out, so the button must still be hidden although
    // the page itself is opaque.
    EXPECT_FALSE(story->buttonNext->activeSelf());
    story->skipTextAnimation();
    EXPECT_TRUE(story->text->allRevealed());
    EXPECT_TRUE(story->buttonNext->activeSelf());
    step(2);
    EXPECT_TRUE(story->buttonNext->activeSelf());
    story->hide();
    // hide() gives up the raycasts in the call itself, while the page is still partly visible, so
    // a page on its way out no longer takes touches.
    EXPECT_FALSE(story->canvasGroup->blocksRaycasts());
    EXPECT_GT(story->canvasGroup->alpha(), 0);
    stepSeconds(0.35);
    EXPECT_FLOAT_EQ(story->canvasGroup->alpha(), 0);
}

// Brackets the 3.3 s reveal: at 2 s the button is off, at 4 s it is on, with no call to
// skipTextAnimation().
TEST_F(SmallPanelTest, TheRevealReportsWithoutASkip) {
    UiStory* story = page();
    story->show();
    stepSeconds(2);
    EXPECT_FALSE(story->buttonNext->activeSelf());
    stepSeconds(2);
    EXPECT_TRUE(story->buttonNext->activeSelf());
}

TEST_F(SmallPanelTest, TwoStatesTable) {
    GameObject* go = GameObject::create("Toggle");
    GameObject::create("one", go->transform());
    GameObject::create("two", go->transform());
    auto* two = go->addComponent<TwoStateObject>();
    // obj1 and obj2 are not assigned here, so reset() has to find them among the two children.
    two->reset();
    ASSERT_NE(two->obj2, nullptr);
    // The field is written directly, so onValidate() is what turns the state into active and
    // inactive objects.
    two->state = TwoStateObject::StateEnum::State2;
    two->onValidate();
    EXPECT_FALSE(two->obj1->activeSelf());
    EXPECT_TRUE(two->obj2->activeSelf());
    two->setState1();
    EXPECT_TRUE(two->obj1->activeSelf());
    EXPECT_FALSE(two->obj2->activeSelf());
    // With updateOnValidate off, onValidate() must leave the objects as setState1() put them.
    two->updateOnValidate = false;
    two->onValidate();
    EXPECT_TRUE(two->obj1->activeSelf());
}

}  // namespace

namespace {

class SpinePlayerTest : public engine::testing::EngineFixture {};

TEST_F(SpinePlayerTest, EachShowRestartsTheAnimation) {
    GameObject* figureObject = GameObject::create("figure");
    auto* figure = figureObject->addComponent<engine::SkeletonAnimation>();
    figure->skeletonDataAsset = "demo_hero";
    GameObject* go = GameObject::create("player");
    // Kept off while the skeleton, animation and loop flag are set, because activation is what
    // starts the animation.
    go->setActive(false);
    auto* player = go->addComponent<game::SpineAnimationPlayer>();
    player->skeleton = figure;
    // The second value is the speed, seen below as a time scale of 2 on track 0.
    player->spineAnimation = {"attack", 2};
    player->loop = true;
    go->setActive(true);
    engine::TrackEntry* first = figure->state().getCurrent(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->timeScale(), 2);
    EXPECT_TRUE(first->loop());
    // Moves the track time above zero, so the zero read after the second activation can come only
    // from a restart.
    step(10);
    EXPECT_GT(figure->state().getCurrent(0)->trackTime(), 0);
    go->setActive(false);
    go->setActive(true);
    EXPECT_FLOAT_EQ(figure->state().getCurrent(0)->trackTime(), 0);
}

}  // namespace
