#pragma once
// One frame after its first activation, stretches its rectangle's height to the real canvas height, keeping
// the gaps above and below it that it had on the 1920-unit design.
#include "engine/core/Behaviour.h"

namespace game {

class SelfScaledHeightMatcher : public engine::Behaviour {
public:
    void onEnable() override;
    void matchHeight();

private:
    static engine::Routine matchAfterAFrame(SelfScaledHeightMatcher* self);
    bool started_ = false;
};

}  // namespace game
