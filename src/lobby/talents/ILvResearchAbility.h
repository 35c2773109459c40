#pragma once
// The cell of one research node: locked until learned, marked while learnable, and the one selected cell.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class AbilityHolder;

class ILvResearchAbility : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> markerLocked;
    engine::Ref<engine::GameObject> markerUpgradable;
    engine::Ref<engine::GameObject> markerSelected;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<AbilityHolder> holder;

    void setData(AbilityHolder* node);
    // Moves the selection here from the previously tapped cell, then tells the node.
    void onClick();
    void setSelected(bool isSelected) {
        if (engine::GameObject* marker = markerSelected.get()) marker->setActive(isSelected);
    }
};

}  // namespace game
