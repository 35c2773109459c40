#pragma once

namespace game {

// Registers every scene and object template of the game with the engine.
void registerScenes();
// "PictureSheet": every picture of the art table over its path.
void registerPictureSheetScene();
// The scene the executable opens first.
const char* startSceneName();

}  // namespace game
