#pragma once
// Thorns: while its skill object lasts, every enemy hit on it comes back to the attacker, a shielded hit too.
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero49 : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
    void takeDamage(Character* character, DamageInfo damageData, EffectType effectSource) override;
    engine::Ref<CharacterProjectileModel> thornExplosion;
    float thornStartTime = 0;
    bool isThornActive() const { return thornActive_; }

protected:
    void onFrame() override;

private:
    // The window lasts its skill's lifetime whether or not a thorn object could be released.
    bool thornActive_ = false;
};

}  // namespace game
