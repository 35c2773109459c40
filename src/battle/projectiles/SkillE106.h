#pragma once
// A skill missile aimed from a point 5 units to the right of its caster's centre, so it always flies.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillE106 : public SkillExplosion {
public:
    static constexpr float kOriginOffset = 5.0f;

protected:
    engine::Vector3 getDirectionToTarget() const override;
};

}  // namespace game
