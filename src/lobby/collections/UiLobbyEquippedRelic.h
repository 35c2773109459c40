#pragma once
// The row of six equipped-relic slots, filled from the relic formation when it starts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/lobby/collections/ILvLobbyEquippedRelic.h"

namespace game {

class UiLobbyEquippedRelic : public engine::Behaviour {
public:
    std::vector<ILvLobbyEquippedRelic*> listItemEquipped;

    void start() override { fillFromFormation(); }
    void fillFromFormation();
};

}  // namespace game
