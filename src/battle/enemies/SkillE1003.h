#pragma once
// A boss blast that behaves as the common skill blast.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillE1003 : public SkillExplosion {
public:
    void applyHit(Character* target, DamageInfo damageInfo) override { SkillExplosion::applyHit(target, damageInfo); }
};

}  // namespace game
