#pragma once
// A skill object whose hit cleanses and heals every other living hero, with a blast on each.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class RHero;

class SkillZappy : public SkillExplosion {
public:
    static constexpr int kAllyBlastId = 2;
    static constexpr float kAllyBlastLifetime = 1.5f;
    void applyHit(Character* target, DamageInfo damageInfo) override;
    bool isOtherHero(const RHero* hero) const;
};

}  // namespace game
