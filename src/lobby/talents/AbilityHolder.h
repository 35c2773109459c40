#pragma once
// One node of the research grid. It can be learned once a neighbour is learned; the grid's first node is
// open from the start, so a fresh account has somewhere to begin.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/data/design/BuffFormations.h"
#include "src/lobby/talents/ILvResearchAbility.h"

namespace game {

class AbilityHolder : public engine::Behaviour {
public:
    int ringIndex = 0;
    BuffFormation buffFormation;
    std::vector<engine::Ref<AbilityHolder>> listAroundHolder;
    bool isUnlocked = false;
    bool isUpgradable = false;
    // The node's index in the grid list, which is also its save key.
    int id = 0;
    engine::Ref<ILvResearchAbility> abilityItem;

    void initData(int index);
    void initUi(ILvResearchAbility* item);
    void updateUi();
    void learnAbility();
    void onClick();
};

}  // namespace game
