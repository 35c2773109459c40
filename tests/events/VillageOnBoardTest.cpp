// The board's village: a landing opens the hub through the run's popup queue, and leaving it gives the die
// back.
#include <gtest/gtest.h>

#include "src/board/map/TileEventOpener.h"
#include "src/events/village/PopupVillage.h"
#include "tests/events/VillageFixture.h"

namespace game {
namespace {

class VillageOnBoard : public testing::VillageFixture {};

TEST_F(VillageOnBoard, ALandingOpensTheVillageAndLeavingItTurnsTheDieOn) {
    // startAndSettle is used instead of startVillageRun, so the templates and the owned heroes
    // that offers are drawn from must be set up here, before the village opens.
    scenekit::registerVillageTemplates();
    for (int id = 1; id <= 20; ++id) HeroHelper::heroLevels().setLevel(id, 1);
    startAndSettle();
    run->testTile = true;
    run->tileEventForTest = TileEvent::Village;
    const int before = coins();
    roll(1);
    ASSERT_TRUE(canvas().isAlreadyShown<PopupVillage>());
    EXPECT_FALSE(dice->isActive());
    EXPECT_EQ(coins(), before + 510);
    // The cache is keyed by the window's qualified type name, which gives access to a window the
    // board opened itself.
    auto* village = canvas().GOCache["game::PopupVillage"]->getComponent<PopupVillage>();
    EXPECT_EQ(village->listHeroAvailable().size(), 3u);
    village->onClickButtonClose();
    settle();
    EXPECT_TRUE(dice->isActive());
}

// Both visits are queued before a frame runs. After two frames only the first gift of 510 is in;
// the second, making 1020, must wait until the first window has closed and called back.
TEST_F(VillageOnBoard, TwoVillagesQueuedBackToBackEachGiveTheirGiftAndCallBack) {
    startVillageRun();
    int finished = 0;
    TileEventOpener::queue("PopupVillage", [&] { ++finished; });
    TileEventOpener::queue("PopupVillage", [&] { ++finished; });
    step(2);
    EXPECT_EQ(coins(), 510);
    auto* first = canvas().GOCache["game::PopupVillage"]->getComponent<PopupVillage>();
    first->onClickButtonClose();
    settle(1);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(canvas().isAlreadyShown<PopupVillage>());
    EXPECT_EQ(coins(), 1020);
    // The window is looked up again, since the pointer from the first visit need not be the window
    // now shown.
    auto* second = canvas().GOCache["game::PopupVillage"]->getComponent<PopupVillage>();
    EXPECT_EQ(second->listHeroAvailable().size(), 3u);
    second->onClickButtonClose();
    settle(1);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(canvas().isAlreadyShown<PopupVillage>());
}

}  // namespace
}  // namespace game
