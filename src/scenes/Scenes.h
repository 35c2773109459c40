#pragma once

namespace game {

// Registers every scene and object template of the game with the engine.
void registerScenes();
// The scene the executable opens first.
const char* startSceneName();

}  // namespace game
