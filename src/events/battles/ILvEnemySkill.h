#pragma once
// One skill row of the boss information: the skill's icon, with a marker while it is the one shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

struct EnemySkillAsset;

class ILvEnemySkill : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> markerSelected;

    void setData(const EnemySkillAsset* skill_);
    void onClick();
    void activeMarkerSelected(bool isActive);
    const EnemySkillAsset* skill() const { return skill_; }

private:
    const EnemySkillAsset* skill_ = nullptr;
};

}  // namespace game
