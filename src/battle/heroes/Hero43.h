#pragma once
// Shields itself and rushes a random enemy at the skill event, strikes at the impact, home 0.5 s later.
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero43 : public HeroBattleToon {
public:
    static constexpr float kReturnSeconds = 0.5f;
    static constexpr float kRushSeconds = 0.1f;
    void onTriggerSpineEventSkill() override;
    void onSkillImpactEvent() override;
    engine::Vector3 homePosition{};
    engine::Vector3 strikePosition{};
    float strikeTime = 0;
    engine::Ref<CharacterProjectileModel> strikeExplosion;
    bool isWaitingToReturn() const { return waitingToReturn_; }

protected:
    void onFrame() override;

private:
    // Home is owed from the strike on, whether or not a blast could be released.
    bool waitingToReturn_ = false;
    bool dashed_ = false;
};

}  // namespace game
