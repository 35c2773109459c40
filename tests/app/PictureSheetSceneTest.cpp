// The PictureSheet scene shows every entry of the art table, each with its picture (none a placeholder) and
// its path, and scrolls.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/resources/ArtTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/scenes/Scenes.h"

using namespace engine;

namespace {

// Opens the scene in its constructor, so each test body starts with the sheet loaded and two
// frames stepped. Scenes are registered before the load because it asks for one by name.
class PictureSheet : public engine::testing::EngineFixture {
protected:
    PictureSheet() {
        Screen::setSize(1080, 1920);
        game::registerScenes();
        SceneManager::loadScene("PictureSheet");
        step(2);
    }
};

TEST_F(PictureSheet, EveryEntryHasACellWithItsPictureAndPath) {
    const std::vector<std::string> paths = engine().system<ArtTable>().paths();
    // Without this floor an empty table would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) {
        // A cell is found by its object name, which must be the entry's full path.
        GameObject* cell = find(path);
        ASSERT_NE(cell, nullptr) << path;
        const Image* picture = cell->transform()->find("Picture")->gameObject()->getComponent<Image>();
        ASSERT_NE(picture, nullptr) << path;
        ASSERT_NE(picture->sprite(), nullptr) << path;
        EXPECT_FALSE(picture->sprite()->isPlaceholder()) << path;
        const Text* caption = cell->transform()->find("Path")->gameObject()->getComponent<Text>();
        std::string shown = caption->text();
        // Line breaks in the caption do not count: "a/b\nc" compares as "a/bc".
        shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
        EXPECT_EQ(shown, path);
    }
}

TEST_F(PictureSheet, TheSheetScrolls) {
    auto* scroll = find("Sheet")->getComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
    drag("Sheet", {0, 600}, 10);
    stepSeconds(0.5);
    // 0.999 is the lower edge of the tolerance above (1 - 0.001), so a sheet that never moved
    // cannot pass as scrolled.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.999f);
}

}  // namespace
