#pragma once
// A skill object that heals its caster by a share of its hit.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillJorvik : public SkillExplosion {
public:
    void applyHit(Character* target, DamageInfo damageInfo) override;
};

}  // namespace game
