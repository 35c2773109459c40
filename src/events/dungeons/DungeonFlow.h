#pragma once
// The dungeon's way in from the lobby and back: a ticket spent, the dungeon battle scene loaded on top of
// the lobby behind the fade with the lobby's roots hidden, and after the result the dungeon scene unloaded,
// the lobby shown again and the dungeon's entry window reopened.
#include <functional>
#include <string>

#include "src/data/design/ProgressionEnums.h"

namespace game {

class Popup;

class DungeonFlow {
public:
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kStay = 0.5f;
    static constexpr float kFadeOut = 0.3f;

    DungeonFlow() = delete;

    // One ticket of that dungeon, saved; false (nothing spent) when none is held or the type has no store.
    static bool spendTicket(DungeonType dungeonType);
    // The entry window of the dungeon; null, with a toast, for a dungeon that has none.
    static Popup* openEntry(DungeonType dungeonType);
    // Loads the dungeon scene over the lobby; one frame after the switch makes it active, runs openNext and
    // closes entry (which hosts that frame's wait).
    static void enter(Popup* entry, std::function<void()> openNext);
    // Back to the lobby behind the fade; one frame after the switch reopens the entry window of the
    // dungeon and runs onBack (the result closes itself there).
    static void backToLobby(DungeonType dungeonType, Popup* host, std::function<void()> onBack);
    // The scene the dungeon was entered from: the lobby, or the scene standing in for it (a viewer).
    static std::string lobbySceneName();
};

}  // namespace game
