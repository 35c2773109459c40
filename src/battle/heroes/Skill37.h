#pragma once
// A healing aura: its caster heals once per run-clock second while it lasts.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class Skill37 : public SkillExplosion {
public:
    float lastHealTime() const { return lastHealTime_; }

protected:
    void onFrame() override;

private:
    // Kept across pool reuse, so a quick re-release does not heal twice within a second.
    float lastHealTime_ = 0;
};

}  // namespace game
