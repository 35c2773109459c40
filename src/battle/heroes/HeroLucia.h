#pragma once
// A blast on itself, then one at the skill target 0.3 s of frame time later.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroLucia : public HeroRanged {
public:
    static constexpr float kSecondBlastDelay = 0.3f;
    void onTriggerSpineEventSkill() override;
    void explodeAtSkillTarget();
};

}  // namespace game
