#pragma once
// One card of the stage list: the stage's island, its round count and a lock while it is out of reach.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

class ItemStageInfo : public engine::Behaviour {
public:
    engine::Text* textContent = nullptr;
    engine::Transform* islandContainer = nullptr;
    engine::GameObject* markerLocked = nullptr;

    void setStage(int stageIndex, bool isLocked);
    // Replaces what container holds with the island of stage stageId (ids count from 1).
    static void showIsland(engine::Transform* container, int stageId);
};

}  // namespace game
