/*
 * Moves the game between the lobby and the dungeon battle scene, and handles the ticket and the
 * entry window around that trip. enter and backToLobby mirror each other: both look up the lobby's
 * name before the transition starts, then finish in a callback after the switch. The popup passed
 * in lends its frame wait to that last step, and is held by a Ref because it may be gone by then.
 */
#include "src/events/dungeons/DungeonFlow.h"

#include "engine/core/Ref.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/Popup.h"

namespace game {

namespace {

constexpr float kToastSeconds = 1.5f;

void toast(const std::string& key) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get(key), kToastSeconds);
}

}  // namespace

// None is turned away first, since the switch below would otherwise send it to the default store.
bool DungeonFlow::spendTicket(DungeonType dungeonType) {
    if (dungeonType == DungeonType::None || DungeonHelper::getValueDungeonTicket(dungeonType) < 1) return false;
    switch (dungeonType) {
        case DungeonType::DarkMaze: DarkMazeTicketResource::update(-1, true, false); break;
        case DungeonType::BossHunt: BossHuntTicketResource::update(-1, true, false); break;
        // Takes every type not named above, so the count check at the top is what keeps a type
        // without tickets from reaching it.
        default: ChallengeGorgeTicketResource::update(-1, true, false); break;
    }
    return true;
}

Popup* DungeonFlow::openEntry(DungeonType dungeonType) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    const std::string id = DungeonHelper::getStringPopupIdDungeon(dungeonType);
    // Only the dark maze and the boss hunt have entry windows: the others say so instead of opening nothing.
    if (!canvas || (dungeonType != DungeonType::DarkMaze && dungeonType != DungeonType::BossHunt) || id.empty()) {
        toast("dungeon.notOpen");
        return nullptr;
    }
    return canvas->showPopupNamed(id);
}

// A loaded lobby wins. Otherwise the first scene that is neither the persistent one nor the
// dungeon battle is taken: with the persistent scene, a viewer and the battle loaded, the viewer's
// name comes back. If nothing fits, the lobby's name is still returned.
std::string DungeonFlow::lobbySceneName() {
    if (engine::SceneManager::getSceneByName(SceneTransition::SCENE_LOBBY)) return SceneTransition::SCENE_LOBBY;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::getSceneAt(i);
        if (scene && scene != engine::SceneManager::persistentScene() && scene->name() != SceneTransition::SCENE_BATTLE_DUNGEON)
            return scene->name();
    }
    return SceneTransition::SCENE_LOBBY;
}

void DungeonFlow::enter(Popup* entry, std::function<void()> openNext) {
    engine::Ref<Popup> host(entry);
    const std::string lobby = lobbySceneName();
    SceneTransition::performSceneTransition(
        SceneTransition::SCENE_BATTLE_DUNGEON, engine::LoadSceneMode::Additive, true, kFadeIn, kStay, kFadeOut,
        [host, lobby, openNext] {
            SceneTransition::activateRootObjectsOfScene(lobby, false);
            // The dungeon scene becomes active before openNext, so whatever openNext creates is
            // made with that scene current. The entry closes last, as it hosts the wait.
            auto next = [host, openNext] {
                SceneTransition::changedActiveScene(SceneTransition::SCENE_BATTLE_DUNGEON);
                if (openNext) openNext();
                if (Popup* p = host.get()) p->Close();
            };
            // The wait needs a live, enabled popup; without one the step runs at once, so the
            // switch is completed either way.
            if (Popup* p = host.get(); p && p->isActiveAndEnabled()) ComponentExtensions::invokeDelayedOneFrame(p, next);
            else next();
        });
}

void DungeonFlow::backToLobby(DungeonType dungeonType, Popup* host, std::function<void()> onBack) {
    engine::Ref<Popup> self(host);
    const std::string lobby = lobbySceneName();
    SceneTransition::backActiveToScene(lobby, SceneTransition::SCENE_BATTLE_DUNGEON, [self, lobby, dungeonType, onBack] {
        // The lobby's roots are shown before the entry window opens over them, and onBack runs
        // after both.
        auto back = [lobby, dungeonType, onBack] {
            SceneTransition::activateRootObjectsOfScene(lobby, true);
            openEntry(dungeonType);
            if (onBack) onBack();
        };
        if (Popup* p = self.get(); p && p->isActiveAndEnabled()) ComponentExtensions::invokeDelayedOneFrame(p, back);
        else back();
    });
}

}  // namespace game
