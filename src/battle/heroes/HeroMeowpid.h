#pragma once
// A blast on itself, then one at the skill target 0.45 s of frame time later.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroMeowpid : public HeroRanged {
public:
    static constexpr float kSecondBlastDelay = 0.45f;
    void onTriggerSpineEventSkill() override;
    void explodeAtSkillTarget();
};

}  // namespace game
