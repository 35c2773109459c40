// The lobby and the run each have their own canvas, whose blocker keeps touches off the scene under a
// popup, and their own popup queue.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/SaveKeys.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"
#include "src/ui/popups/PopupQueueMeta.h"
#include "tests/ui/PopupFixture.h"

namespace game {
namespace {

class SceneCanvasesTest : public testing::PopupFixture {};

TEST_F(SceneCanvasesTest, EachSceneBringsItsCanvasAndQueue) {
    // A returning player with a name: the lobby does not ask for one.
    engine::PlayerPrefs::setString(std::string(SaveKeys::kUserName), "Player");
    const struct {
        const char* scene;
        bool lobbyQueue;
    } scenes[] = {{"Lobby", true}, {"GamePlay", false}};
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.scene);
        engine::SceneManager::loadScene(s.scene);
        step(2);
        claimStartHeroes();
        // The lobby opens a waiting daily login by itself.
        stepSeconds(1);
        if (CanvasGlobal* canvas = CanvasGlobal::instance(); canvas && canvas->isAlreadyShown<PopupDailyReward>()) {
            canvas->hidePopup<PopupDailyReward>();
            stepSeconds(0.6);
        }
        CanvasLocal* local = CanvasLocal::instance();
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->gameObject()->scene(), engine::SceneManager::getActiveScene());
        ASSERT_TRUE(local->raycastBlocker);
        EXPECT_FALSE(local->raycastBlocker->activeSelf());
        EXPECT_EQ(PopupQueueMeta::instance() != nullptr, s.lobbyQueue);
        EXPECT_EQ(MetaPopupQueueIngame::instance() != nullptr, !s.lobbyQueue);
        // A popup over the scene turns its blocker on, and its close off.
        CanvasGlobal* canvas = CanvasGlobal::instance();
        EXPECT_EQ(canvas, global) << "the global canvas is kept across scene switches";
        ASSERT_NE(canvas, nullptr);
        Popup* popup = canvas->showPopupLoadingBlocker();
        ASSERT_NE(popup, nullptr);
        step();
        EXPECT_TRUE(local->raycastBlocker->activeSelf());
        popup->Close();
        stepSeconds(0.5);
        EXPECT_FALSE(local->raycastBlocker->activeSelf());
    }
}

}  // namespace
}  // namespace game
