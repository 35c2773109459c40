#pragma once
// The research grid: every node in save-key order, rebuilt from the saved flags when it starts.
#include <vector>

#include "engine/core/Ref.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/lobby/talents/AbilityHolder.h"
#include "src/lobby/talents/PanelAbilityInfo.h"

namespace game {

class UiListItemAbility : public SingletonBehaviour<UiListItemAbility> {
public:
    ComponentTemplate<ILvResearchAbility> itemTemplate;
    std::vector<engine::Ref<AbilityHolder>> listHolder;
    engine::Ref<PanelAbilityInfo> panelAbilityInfo;
    engine::Ref<ILvResearchAbility> selectedCell;

    void start() override;
    void showAbilityInfo(AbilityHolder* abilityHolder);
};

}  // namespace game
