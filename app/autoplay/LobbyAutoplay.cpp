/*
 * Waits for a settled lobby and presses play on its world page, and before that press leads an
 * ended run back to the lobby. The per-frame update is a row of guards: press count, ended run,
 * lobby present, other hands done, settle time; pressPlay is reached only past them all. Both
 * waits are realtime stamps where -1 means not started, so resetting one to -1 makes its wait
 * begin again.
 */
#include "app/autoplay/LobbyAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/shell/LobbyMainPanel.h"
#include "src/shop/popups/PopupBuyStamina.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {

void LobbyAutoplay::update() {
    // Once the press is counted nothing below runs again, leaveEndedRun included.
    if (runsStarted_ >= kRunsToStart) return;
    const double now = engine::Time::realtimeSinceStartup();
    leaveEndedRun(now);
    engine::Scene* active = engine::SceneManager::getActiveScene();
    engine::GameObject* canvas = engine::GameObject::find("LobbyCanvas");
    game::LobbyMainPanel* panel = game::LobbyMainPanel::instance();
    if (!active || active->name() != game::SceneTransition::SCENE_LOBBY || !canvas || !panel || !panel->isInitialized) return;
    if (canvas->instanceId() != lobbyVisit_) {
        // A different canvas id means another lobby visit, so the settle time starts over.
        lobbyVisit_ = canvas->instanceId();
        pressAt_ = -1;
    }
    if (othersDone && !othersDone()) {
        pressAt_ = -1;
        return;
    }
    if (pressAt_ < 0) {
        // First quiet frame: at 20.0 the press is set for 21.0, and a busy hand in between cancels
        // it.
        pressAt_ = now + kSettleSeconds;
        return;
    }
    if (now >= pressAt_) pressPlay();
}

void LobbyAutoplay::leaveEndedRun(double now) {
    const game::GcQuorl* run = game::GcQuorl::instance();
    const engine::Scene* active = engine::SceneManager::getActiveScene();
    engine::GameObject* result = engine::GameObject::find("PopupResult");
    const bool waiting = !leftRun_ && run && run->gameResult() != game::GameResult::None && active &&
                         active->name() != game::SceneTransition::SCENE_LOBBY && !(result && result->activeInHierarchy()) &&
                         (!rewardsDone || rewardsDone());
    if (!waiting) {
        // One failed condition clears the stamp, so the wait must be unbroken: a run standing
        // since 10.0 is left at 13.0.
        endedAt_ = -1;
        return;
    }
    if (endedAt_ < 0) endedAt_ = now;
    if (now - endedAt_ < kResultWaitSeconds) return;
    // Never reset, so the transition is requested once and not on every frame until the scene
    // changes.
    leftRun_ = true;
    say("lobby: the run is over and no result window leads back: back to the lobby");
    game::SceneTransition::performSceneTransition(game::SceneTransition::SCENE_LOBBY, engine::LoadSceneMode::Single, true, 0.5f, 0.5f,
                                                  0.3f, {});
}

// Relies on update having just found the panel. A missing or hidden button returns uncounted, and
// as pressAt_ stays in the past the next frame tries again.
void LobbyAutoplay::pressPlay() {
    game::LobbyMainPanel* panel = game::LobbyMainPanel::instance();
    panel->goToPage(game::LobbyMainPanel::PAGE_WORLD_INDEX);
    engine::GameObject* play = engine::GameObject::find("ButtonPlay");
    engine::Button* button = play ? play->getComponent<engine::Button>() : nullptr;
    if (!button || !play->activeInHierarchy()) return;
    const int stage = game::StageHelper::currentStageIndex() + 1;
    const int stamina = game::StaminaHelper::stamina();
    say("lobby: world page, stage " + std::to_string(stage) + " selected, stamina " + std::to_string(stamina));
    button->press();
    ++runsStarted_;
    // The drop in stamina is what tells a started run from a refused one; the press counts either
    // way.
    if (game::StaminaHelper::stamina() < stamina) {
        say("lobby: play pressed, stamina " + std::to_string(stamina) + " -> " + std::to_string(game::StaminaHelper::stamina()) +
            ", stage " + std::to_string(stage) + " starts");
        return;
    }
    say("lobby: play pressed short of stamina, the stamina purchase opened and no run starts");
    if (game::CanvasGlobal* global = game::CanvasGlobal::instance()) global->hidePopup<game::PopupBuyStamina>();
}

}  // namespace app
