#pragma once
// Heals and hastens itself and rushes a random enemy when its skill starts; at the event a blast on itself and on every enemy, home 0.75 s later.
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero44 : public HeroRanged {
public:
    static constexpr float kReturnSeconds = 0.75f;
    static constexpr float kRushSeconds = 0.1f;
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
