#pragma once
// A skill object that buffs some of the party at release and knocks back what it hits.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillMirko : public SkillExplosion {
public:
    static constexpr float kKnockbackSpeed = 3.0f;
    void setData(Character* character, engine::Vector3 targetPosition) override;
    void applyHit(Character* target, DamageInfo damageInfo) override;
};

}  // namespace game
