#pragma once
// A row of wave-bonus previews, one item per added bonus in the order added. Items are matched to a bonus
// by the very record, so two records with equal fields stay apart.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/battle/hud/ILvUpgradedSkillPreview.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class UiListUpgradedSkill : public engine::Behaviour {
public:
    // Set by the scene.
    ComponentTemplate<ILvUpgradedSkillPreview> prefabItem;
    engine::Ref<engine::Transform> layout;

    ILvUpgradedSkillPreview* addNewSkillPreview(const WaveBonusAsset* upgradeAsset);
    // The first item made for this record shows the value; none made, nothing changes.
    void updateCount(const WaveBonusAsset* upgradeAsset, int value);
    const std::vector<engine::Ref<ILvUpgradedSkillPreview>>& items() const { return items_; }

private:
    std::vector<engine::Ref<ILvUpgradedSkillPreview>> items_;
};

}  // namespace game
