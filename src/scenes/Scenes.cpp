#include "src/scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace game {

void registerScenes() {
    engine::SceneManager::registerScene("Start", [](engine::Scene&) { engine::GameObject::create("Start"); });
}

const char* startSceneName() { return "Start"; }

}  // namespace game
