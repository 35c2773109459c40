#pragma once
// Scene switches behind a full-screen overlay of the global canvas that fades in, stays and fades out, and
// the way back from a scene loaded on top of another (the battle over the game-play scene). The routines
// run on the persistent start-up object, so they go on while the scenes around them are replaced.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class CanvasGroup;
class Scene;
}

namespace game {

class SceneTransition {
public:
    static constexpr const char* SCENE_LOBBY = "Lobby";
    static constexpr const char* SCENE_TUTORIAL = "Tutorial";
    static constexpr const char* SCENE_GAME_PLAY = "GamePlay";
    static constexpr const char* SCENE_BATTLE = "SceneBattle";
    static constexpr const char* SCENE_BATTLE_DUNGEON = "SceneBattleDungeon";

    SceneTransition() = delete;

    // Returns at once; onSwitch (may be empty) runs at full cover, before the load is asked for.
    static void performSceneTransition(std::string scene, engine::LoadSceneMode loadSceneMode, bool withFade,
                                       float fadeInDuration, float stayDuration, float fadeOutDuration,
                                       std::function<void()> onSwitch);
    // Fades 0.5 s in, stays 0.5 s, fades 0.3 s out.
    static void performSceneTransition2(std::string scene, engine::LoadSceneMode loadSceneMode,
                                        std::function<void()> onSwitch);
    // At full cover: unloads sceneClear, shows sceneActive's roots listed by the in-game resource holder,
    // makes sceneActive the active scene, then calls onSwitch. rootNames is not consulted.
    static void backActiveToScene(std::string sceneActive, std::string sceneClear, std::function<void()> onSwitch,
                                  std::vector<std::string> rootNames = {});

    static void activateRootObjectsOfScene(engine::Scene* scene, bool isActive);
    // Roots named exactly as one of rootNames, or every root when the list is empty.
    static void activateRootObjectsOfScene(std::string_view scene, bool isActive,
                                           const std::vector<std::string>& rootNames = {});
    static void changedActiveScene(std::string_view sceneName);

private:
    // The overlay of a switch into scene: the battle's own for the battle scene, the ordinary one otherwise.
    static engine::CanvasGroup* overlayFor(std::string_view scene);
    // A fading switch: onSwitch and the load at full cover.
    static engine::Routine switchScene(std::string scene, engine::LoadSceneMode loadSceneMode, float fadeInDuration,
                                       float stayDuration, float fadeOutDuration, std::function<void()> onSwitch);
    // A fade with the ordinary overlay and no load: onSwitch alone at full cover.
    static engine::Routine fadeTransition(float fadeIn, float stay, float fadeOut, std::function<void()> onSwitch);

};

}  // namespace game
