#include "src/scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/scenes/EngineDemoScene.h"

namespace game {

void registerScenes() {
    engine::SceneManager::registerScene("Start", [](engine::Scene&) { engine::GameObject::create("Start"); });
    registerEngineDemoScene();
}

const char* startSceneName() { return "Start"; }

}  // namespace game
