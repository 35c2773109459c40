#pragma once
// The skill object an elite dashes behind: every hit shakes the camera, plays its sound and marks the
// object as having hit, which ends the dash.
#include "src/battle/projectiles/SkillExplosion.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class SkillE103 : public SkillExplosion {
public:
    SoundBuilder soundDmg;
    bool isDmg = false;

    void setData(Character* character, engine::Vector3 targetPosition) override;
    void applyHit(Character* target, DamageInfo damageInfo) override;
};

}  // namespace game
