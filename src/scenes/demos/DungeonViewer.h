#pragma once
// Scenes for looking at the dungeon windows over the lobby: "DungeonEntry" (the dungeon cells and the dark
// maze's entry), "DungeonBossHunt" (the boss hunt's entry) and "DungeonTeam" (the dark maze entered, its team
// picker open in the dungeon scene). For `rollbound --scene NAME` screenshots.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

void registerDungeonViewerScenes();

class DungeonViewer : public engine::Behaviour {
public:
    enum class Window { Entry, BossHunt, Team };
    Window window = Window::Entry;

    void start() override;

private:
    // self hosts the routine, which stops when self goes: self outlives it.
    static engine::Routine show(DungeonViewer* self);
};

}  // namespace game
