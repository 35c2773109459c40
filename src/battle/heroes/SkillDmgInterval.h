#pragma once
// A skill object with repeated damage windows: one opens every damageInterval run-clock seconds and lasts
// 0.05 s; dmgIntervalCount N above 0 gives N + 1 windows, 0 windows for the whole life, below 0 none.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillDmgInterval : public SkillExplosion {
public:
    // Set by the template builder.
    int dmgIntervalCount = 0;
    float damageInterval = 0.5f;

    void setData(Character* character, engine::Vector3 targetPosition) override;
    int windowCount() const { return windowCount_; }

protected:
    void updateCollider() override;

private:
    int windowCount_ = 0;
};

}  // namespace game
