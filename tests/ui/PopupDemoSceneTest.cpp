/*
 * Loads the popup demo scene and drives it through key presses and taps, checking which windows
 * are visible after each. The scene opens its windows by itself, so every test starts from the
 * same stack: a toast, a dialog and a pair of windows above it. Closing works from the top down,
 * and a window's dim keeps taps from whatever lies beneath it.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "src/scenes/demos/PopupDemoScene.h"
#include "tests/ui/PopupFixture.h"

namespace game {
namespace {

class PopupDemoScene : public engine::testing::EngineFixture {
protected:
    // Texts and scenes are registered before the load, which needs them. The 60 frames let the
    // opening windows settle before a test acts.
    PopupDemoScene() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
        engine::SceneManager::loadScene("PopupDemo");
        step(60);
    }
    // A missing object and an inactive one both count as not shown, so the checks hold whether
    // closing destroys or hides a window.
    bool shown(const char* name) {
        engine::GameObject* go = find(name);
        return go && go->activeInHierarchy();
    }
    std::string status() { return find("Status")->getComponent<engine::Text>()->text(); }
};

TEST_F(PopupDemoScene, OpensAToastADialogAndAStackedPair) {
    EXPECT_TRUE(shown("Toast"));
    EXPECT_TRUE(shown("DialogTwoButton"));
    EXPECT_TRUE(shown("PopupDemoFirst"));
    EXPECT_TRUE(shown("PopupDemoSecond"));
    // A higher sibling index is drawn later, so the second window lies above the dialog.
    EXPECT_GT(find("PopupDemoSecond")->transform()->siblingIndex(), find("DialogTwoButton")->transform()->siblingIndex());
}

TEST_F(PopupDemoScene, EscapeClosesTheTopOneThenTheNext) {
    pressKey(engine::KeyCode::Escape);
    // The wait lets the top window finish closing, so the next Escape goes to the one below.
    step(40);
    EXPECT_FALSE(shown("PopupDemoSecond"));
    EXPECT_TRUE(shown("PopupDemoFirst"));
    pressKey(engine::KeyCode::Escape);
    step(2);
    EXPECT_FALSE(shown("PopupDemoFirst"));
    EXPECT_TRUE(shown("DialogTwoButton"));
}

TEST_F(PopupDemoScene, TheWindowsWorkWithThePointer) {
    ASSERT_TRUE(tap("PopupDemoSecondClose"));
    step(40);
    ASSERT_TRUE(tap("OpenSecond"));
    EXPECT_TRUE(shown("PopupDemoSecond"));
    ASSERT_TRUE(tap("PopupDemoSecondClose"));
    step(40);  // its dim takes the touches until it has gone
    ASSERT_TRUE(tap("PopupDemoFirstClose"));
    step(40);
    ASSERT_TRUE(tap("ButtonRight"));
    step(2);
    EXPECT_FALSE(shown("DialogTwoButton"));
    EXPECT_EQ(status(), engine::Texts::get("popupDemo.status.right"));
    ASSERT_TRUE(tap("ShowDialog"));
    EXPECT_TRUE(shown("DialogTwoButton"));
    // The tap itself succeeds because something receives it, but that is the dim, so the pair
    // stays closed until Escape removes the dialog.
    ASSERT_TRUE(tap("OpenPair")) << "the dialog's dim takes this tap";
    EXPECT_FALSE(shown("PopupDemoFirst"));
    pressKey(engine::KeyCode::Escape);
    step(2);
    ASSERT_TRUE(tap("OpenPair"));
    EXPECT_TRUE(shown("PopupDemoFirst"));
    EXPECT_TRUE(shown("PopupDemoSecond"));
}

}  // namespace
}  // namespace game
