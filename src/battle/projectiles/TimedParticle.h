#pragma once
// Matches its particle systems' speed to the game speed each time it is enabled (not while enabled).
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "src/board/run/GameHelper.h"

namespace game {

class TimedParticle : public engine::Behaviour {
public:
    // Set by the template builder.
    std::vector<engine::ParticleSystem*> listParticle;

    void onEnable() override {
        if (GameHelper::timeScale() != appliedTimeScale_) updateTimeScale();
    }
    void updateTimeScale() {
        appliedTimeScale_ = GameHelper::timeScale();
        for (engine::ParticleSystem* p : listParticle)
            if (p) p->main.simulationSpeed = appliedTimeScale_;
    }
    float appliedTimeScale() const { return appliedTimeScale_; }

private:
    float appliedTimeScale_ = 0;
};

}  // namespace game
