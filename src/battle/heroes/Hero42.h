#pragma once
// Teleports onto a random enemy when its skill starts, heals and strikes at the skill event, home 0.35 s of run clock later.
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero42 : public HeroBattleToon {
public:
    static constexpr float kReturnSeconds = 0.35f;
    void useSkill(Callback onComplete) override;
    void onTriggerSpineEventSkill() override;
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
