#pragma once
// A skill object whose hit heals some of the party at random by a share of it.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillKaizen : public SkillExplosion {
public:
    void applyHit(Character* target, DamageInfo damageInfo) override;
};

}  // namespace game
