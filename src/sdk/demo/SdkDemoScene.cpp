/*
 * Registers a scene whose builder puts the demo component on an object of its own.
 */
#include "src/sdk/demo/SdkDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/sdk/demo/HalvexSDKDemo.h"

namespace game {
namespace {

void buildSdkDemo(engine::Scene&) {
    // An existing facade is kept, so building the scene adds no second one.
    if (!HalvexSDK::instance()) engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>();
    engine::GameObject::create("HalvexSDKDemo")->addComponent<HalvexSDKDemo>();
}

}  // namespace

void registerSdkDemoScene() { engine::SceneManager::registerScene("SdkDemo", buildSdkDemo); }

}  // namespace game
