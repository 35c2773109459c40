#pragma once
// Interval damage that heals its caster by a share of every hit.
#include "src/battle/heroes/SkillDmgInterval.h"

namespace game {

class SkillOceanus : public SkillDmgInterval {
public:
    void applyHit(Character* target, DamageInfo damageInfo) override;
};

}  // namespace game
