#pragma once
// The lobby's paged screen: the five pages with their page bar, the world page's stage card and play
// button, and the stage list window.
namespace engine {
class Transform;
}

namespace game::scenekit {

void registerLobbyShellTemplates();
// Builds the pages under the lobby canvas; the world page carries the reward entrances.
void buildLobbyShell(engine::Transform* canvas);
// "Lobby.Shop", "Lobby.World", "Lobby.Hero", "Lobby.Talent", "Lobby.Dungeon": the lobby turned to that
// page, with the progress that opens it; meant for a scratch data directory.
void registerLobbyShellScenes();

}  // namespace game::scenekit
