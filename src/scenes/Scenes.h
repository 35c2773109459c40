#pragma once
#include <string>

namespace game {

// Registers every scene and object template of the game with the engine.
void registerScenes();
// "PictureSheet": every picture of the art table over its path.
void registerPictureSheetScene();
// The scene the executable opens first.
const char* startSceneName();
// Opens the scene the command line names. The lobby and the board are reached from the start-up scene in
// play; opened alone they bring its start-up object first, so that the player's data is there (the owned
// heroes the start pick deals, the stamina, the name), as the viewer scenes do.
void openNamedScene(const std::string& name);

}  // namespace game
