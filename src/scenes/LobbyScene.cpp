// "Lobby": the lobby's screen.
#include "src/scenes/SceneKit.h"

namespace game::scenekit {

void buildLobby(engine::Scene&) {
    engine::GameObject* canvas = screenCanvas("LobbyCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    label("Title", canvas->transform(), text("lobby.title"), {0, 600}, 80);
    rewardEntrances(canvas->transform());
}

}  // namespace game::scenekit
