#pragma once
// "SdkDemo": the SDK facade and the SDK demo screen on one scene, for `rollbound --scene SdkDemo`.
namespace game {

void registerSdkDemoScene();

}  // namespace game
