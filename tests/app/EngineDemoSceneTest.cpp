/*
 * Plays the demo scene with simulated time, taps and drags, and checks what a player would see of
 * its button, moving sprite, trigger zone, walking figure and list. Each test gets its own
 * fixture, whose constructor loads the scene and lets two seconds pass, so the times and counts
 * expected below start from 2 s and not from zero. The tests then step further, act on objects
 * found by name and read either their components or their labels through textOf. Changing the
 * first two seconds, or the length of a movement in the scene, shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/scenes/Scenes.h"
#include "src/scenes/demos/EngineDemoScene.h"

using namespace engine;

namespace {

class EngineDemo : public engine::testing::EngineFixture {
protected:
    EngineDemo() {
        Screen::setSize(1080, 1920);
        // The scene is loaded by name, so it has to be registered first. The texts are loaded
        // before it too, so that labels made with the scene can find theirs.
        game::registerScenes();
        engine::Texts::load(engine::Texts::defaultFile());
        SceneManager::loadScene("EngineDemo");
        stepSeconds(2);
    }

    // Returns a readable marker instead of failing when the object or its text is missing, so the
    // failed comparison itself says which one was not there.
    std::string textOf(const char* name) {
        GameObject* go = find(name);
        if (!go) return "<no " + std::string(name) + ">";
        Text* text = go->getComponentInChildren<Text>();
        return text ? text->text() : "<no text on " + std::string(name) + ">";
    }
};

TEST_F(EngineDemo, TheButtonCountsItsClicks) {
    EXPECT_EQ(textOf("DemoButton"), "Clicked 0 times");
    ASSERT_TRUE(tap("DemoButton"));
    EXPECT_EQ(textOf("DemoButton"), "Clicked 1 time");
    // Back to back, then after the punch has settled: every click counts.
    ASSERT_TRUE(tap("DemoButton"));
    EXPECT_EQ(textOf("DemoButton"), "Clicked 2 times");
    float swing = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        // Keeps the largest distance from scale 1 over the 60 steps, in either direction, since a
        // punch may both grow and shrink the button.
        swing = std::max(swing, std::abs(find("DemoButton")->transform()->localScale().x - 1));
    }
    EXPECT_GT(swing, 0.02f) << "each click punches the button";
    EXPECT_NEAR(find("DemoButton")->transform()->localScale().x, 1, 1e-5f) << "the punch ends where it began";
    ASSERT_TRUE(tap("DemoButton"));
    EXPECT_EQ(textOf("DemoButton"), "Clicked 3 times");
}

TEST_F(EngineDemo, TheTweenedSpriteGoesBackAndForth) {
    GameObject* sprite = find("Tweened");
    ASSERT_NE(sprite, nullptr);
    // Leg of 1.6 s from -3.6 to 3.6: at 2 s it is on its way back, left of the far end.
    const float at2s = sprite->transform()->position().x;
    // At 2 s the sprite is 0.4 s into its way back, a quarter of the leg; at even speed that is
    // 3.6 - 7.2 / 4 = 1.8. The wide bounds leave room for easing.
    EXPECT_GT(at2s, 0);
    EXPECT_LT(at2s, 3.5f);
    stepSeconds(0.2);
    const float back = sprite->transform()->position().x;
    EXPECT_LT(back, at2s) << "the yoyo loop brings it back";
    stepSeconds(3.2);  // there and back again
    EXPECT_NEAR(sprite->transform()->position().x, back, 1e-3f);
}

TEST_F(EngineDemo, TheMoverPassesThroughTheTriggerZone) {
    GameObject* zone = find("Zone");
    ASSERT_NE(zone, nullptr);
    auto* counter = zone->getComponent<game::DemoTriggerCounter>();
    ASSERT_NE(counter, nullptr);
    // One crossing takes 1.5 s: by 2 s the mover has gone through once and is on its way back.
    EXPECT_EQ(counter->enters(), 1);
    EXPECT_EQ(counter->exits(), 1);
    EXPECT_NE(textOf("DemoStatus").find("Trigger: 1 enter, 1 exit"), std::string::npos) << textOf("DemoStatus");
    // Now at 3 s, two crossings of 1.5 s each are done. The status must also change from "1 enter"
    // to the plural "2 enters".
    stepSeconds(1);
    EXPECT_EQ(counter->enters(), 2);
    EXPECT_EQ(counter->exits(), 2);
    EXPECT_NE(textOf("DemoStatus").find("Trigger: 2 enters, 2 exits"), std::string::npos) << textOf("DemoStatus");
}

TEST_F(EngineDemo, TheFigureWalksAndItsStepsReachTheStatus) {
    GameObject* hero = find("DemoFigure");
    ASSERT_NE(hero, nullptr);
    auto* figure = hero->getComponent<SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    TrackEntry* current = figure->state().getCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationName(), "walk");
    EXPECT_TRUE(current->loop());
    EXPECT_EQ(figure->caption(), "demo_hero: walk");
    // Steps at 0 and 0.4 s of each 0.8 s loop: 6 by 2.1 s, then 2 more over the next 0.8 s.
    stepSeconds(0.1);
    // The steps fall at 0, 0.4, 0.8, 1.2, 1.6 and 2.0 s. The extra tenth of a second keeps the
    // check clear of the one at 2.0.
    EXPECT_NE(textOf("DemoStatus").find("Figure: walk, 6 events (last \"step\")"), std::string::npos)
        << textOf("DemoStatus");
    // Up to 2.9 s, adding the steps at 2.4 and 2.8.
    stepSeconds(0.8);
    EXPECT_NE(textOf("DemoStatus").find("Figure: walk, 8 events"), std::string::npos) << textOf("DemoStatus");
}

TEST_F(EngineDemo, DraggingTheListScrollsIt) {
    GameObject* list = find("DemoList");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->getComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(find("Row 20"), nullptr);
    // The position is 1 at the top and 0 at the bottom, so scrolling down lowers it.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f) << "the list starts at its top";
    ASSERT_TRUE(drag("DemoList", {0, 300}, 10));
    const float afterDrag = scroll->verticalNormalizedPosition();
    EXPECT_LT(afterDrag, 0.95f);
    stepSeconds(3);
    EXPECT_LE(scroll->verticalNormalizedPosition(), afterDrag) << "it glides on, never back up";
    // After the glide the list must not rest beyond its bottom end.
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0);
}

}  // namespace
