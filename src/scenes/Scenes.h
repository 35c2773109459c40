#pragma once

namespace game {

// Registers every scene and object template of the game with the engine.
void registerScenes();

}  // namespace game
