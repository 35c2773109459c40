#pragma once
// The lobby scene itself over the fixture's global canvas, with the player's progress set before it opens.
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/shell/LobbyMainPanel.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game::testing {

class LobbyShellFixture : public HeroScreensFixture {
protected:
    static void setProgress(int completedGames, int reachedIndex) {
        while (StageHelper::getCompleteGameCount() < completedGames) StageHelper::increaseCompleteGameCount();
        StageHelper::setReached(reachedIndex);
    }
    // Loads the lobby and waits until its pages have set themselves up.
    LobbyMainPanel* openLobby() {
        // A returning player with a name: the lobby does not ask for one.
        engine::PlayerPrefs::setString(std::string(SaveKeys::kUserName), "Player");
        engine::SceneManager::loadScene("Lobby");
        for (int i = 0; i < 30 && !(LobbyMainPanel::instance() && LobbyMainPanel::instance()->isInitialized); ++i) step();
        // The lobby opens a waiting daily login by itself; it would take the taps meant for the pages.
        stepSeconds(1.5);
        if (CanvasGlobal* canvas = CanvasGlobal::instance(); canvas && canvas->isAlreadyShown<PopupDailyReward>()) {
            canvas->hidePopup<PopupDailyReward>();
            stepSeconds(0.6);
        }
        return LobbyMainPanel::instance();
    }
};

}  // namespace game::testing
