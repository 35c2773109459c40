// The world page: the play button's stamina gate, the stage card, and the stage list's carousel.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/run/GameHelper.h"
#include "src/data/resources/StaminaHelper.h"
#include "engine/ui/Image.h"
#include "src/lobby/shell/ButtonPlay.h"
#include "src/lobby/shell/IslandWaterTiling.h"
#include "src/lobby/shell/PopupListStage.h"
#include "src/lobby/shell/UiLobbyListStage.h"
#include "src/shop/popups/PopupBuyStamina.h"
#include "tests/lobby/LobbyShellFixture.h"

namespace game {
namespace {

// Plays through the lobby's world page: the play button charges stamina and starts a run or offers
// a purchase, and the stage card opens a carousel whose choice goes back to the page. Progress is
// set before the lobby opens, since the tests read what the page built from it. Waiting in seconds
// covers scene loads, snapping and closing, while a few steps are enough for a popup to appear.
class WorldPage : public testing::LobbyShellFixture {
protected:
    static std::string activeScene() { return engine::SceneManager::getActiveScene()->name(); }
    static std::string textOf(engine::GameObject* go) { return go->getComponent<engine::Text>()->text(); }
    ButtonPlay* play() { return find("ButtonPlay")->getComponent<ButtonPlay>(); }
    PopupListStage* openList() {
        find("StageCard")->getComponent<UiLobbyListStage>()->onClickStageIcon();
        step(2);
        return PopupListStage::instance();
    }
    // Leaves the carousel near a card and lets it snap.
    void settleNear(PopupListStage* list, float cards) {
        // Positions run from 0 to 1 over the gaps between cards, so with 20 cards a value of 2.4
        // becomes 2.4 / 19, about 0.126. Velocity is cleared so that no earlier motion carries the
        // list away from that point while it snaps.
        ScrollIntListStageCtrl* c = list->scrollRect;
        c->setHorizontalNormalizedPosition(cards / static_cast<float>(c->itemCount - 1));
        c->setVelocity({0, 0});
        c->canUpdateUI = true;
        stepSeconds(0.5);
    }
};

TEST_F(WorldPage, PlayPaysFiveStaminaThenStartsTheSelectedStage) {
    setProgress(1, 3);
    StageHelper::setCurrentSelected(3);
    openLobby();
    // 7 minus the cost of 5 leaves 2. The selected index 3 starts stage id 4, because indexes
    // count from zero and ids from one.
    StaminaHelper::setStamina(7);
    EXPECT_TRUE(play()->onClick());
    EXPECT_EQ(StaminaHelper::stamina(), 2);
    EXPECT_EQ(GameHelper::stageId(), 4);
    stepSeconds(2);
    EXPECT_EQ(activeScene(), "GamePlay");
}

TEST_F(WorldPage, TheWaterUnderTheIslandDrifts) {
    openLobby();
    engine::GameObject* water = find("IslandWater");
    ASSERT_NE(water, nullptr);
    auto* tiling = water->getComponent<IslandWaterTiling>();
    ASSERT_NE(tiling, nullptr);
    EXPECT_EQ(tiling->image.get(), water->getComponent<engine::Image>());
    EXPECT_NE(tiling->image->sprite(), nullptr);
    // The offset is compared with an earlier reading and not with a fixed value, so the drift
    // speed can change without touching the test.
    const engine::Vector2 before = tiling->offset();
    stepSeconds(1);
    EXPECT_NE(tiling->offset().x, before.x);
}

TEST_F(WorldPage, ShortStaminaOpensThePurchaseAndNoRun) {
    openLobby();
    // One below the cost of a run.
    StaminaHelper::setStamina(4);
    EXPECT_FALSE(play()->onClick());
    EXPECT_EQ(StaminaHelper::stamina(), 4);
    step(2);
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupBuyStamina>());
    // Waits as long as the paid run is given to load, so still being in the lobby shows that no
    // run was started.
    stepSeconds(2);
    EXPECT_EQ(activeScene(), "Lobby");
}

TEST_F(WorldPage, TheListOpensOnTheSelectedStageWithTheOthersLocked) {
    openLobby();
    PopupListStage* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->stageCount, 20);
    EXPECT_EQ(list->focusedIndex, 0);
    // Without any progress set only index 0 is open, and the other 19 cards carry the locked
    // marker.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list->scrollRect->getItem(i)->markerLocked->activeSelf(), i > 0) << i;
    EXPECT_TRUE(list->nodeUnlock->isPositive());
    EXPECT_FALSE(list->nodeSelect->isPositive()) << "the selected stage cannot be selected again";
    // 1.3 is nearest to card 1, which is locked, so the locked text takes the place of the
    // unlocked state.
    settleNear(list, 1.3f);
    EXPECT_EQ(list->focusedIndex, 1);
    EXPECT_FALSE(list->nodeUnlock->isPositive());
    EXPECT_EQ(list->textLocked->text(), scenekit::text("lobby.world.stageLocked", 1));
}

TEST_F(WorldPage, TheCarouselSnapsOntoTheNearestCardAndSelectsIt) {
    setProgress(1, 4);
    openLobby();
    PopupListStage* list = openList();
    ASSERT_NE(list, nullptr);
    settleNear(list, 2.4f);
    EXPECT_EQ(list->focusedIndex, 2);
    // The target is 2 / 19, about 0.105. The tolerance is far below the spacing of 1 / 19, so
    // resting between two cards would fail.
    EXPECT_NEAR(list->scrollRect->horizontalNormalizedPosition(), 2.0f / 19, 1e-4f) << "snapped onto the card";
    EXPECT_NEAR(list->scrollRect->getItem(2)->transform()->localScale().x, ScrollIntListStageCtrl::kMaxScale, 1e-3f);
    EXPECT_NEAR(list->scrollRect->getItem(3)->transform()->localScale().x, ScrollIntListStageCtrl::kMinScale, 1e-3f);
    EXPECT_TRUE(list->nodeUnlock->isPositive());
    EXPECT_TRUE(list->nodeSelect->isPositive());
    EXPECT_EQ(list->textTitle->text(), scenekit::text("lobby.world.stageNumber", 3));
    // 3.6 rounds up to card 4, the last one opened by the progress set above. Together with 2.4
    // this covers snapping in both directions.
    settleNear(list, 3.6f);
    EXPECT_EQ(list->focusedIndex, 4);
    list->onClickButtonSelect();
    EXPECT_EQ(StageHelper::currentStageIndex(), 4);
    step();
    EXPECT_EQ(textOf(find("ButtonPlayLabel")), scenekit::text("lobby.world.stageNumber", 5));
    engine::Transform* island = find("StageCard")->transform()->find("IslandContainer");
    // A destroyed island may still be among the children, so only those not marked as destroyed
    // are counted.
    int live = 0;
    for (engine::Transform* child : island->children()) live += child->gameObject()->isDestroyed() ? 0 : 1;
    EXPECT_EQ(live, 1) << "the island is replaced, never stacked";
    stepSeconds(1);
    // Selecting also closes the list, and the instance is null once the closing has finished.
    EXPECT_EQ(PopupListStage::instance(), nullptr);
}

}  // namespace
}  // namespace game
