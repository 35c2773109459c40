#pragma once
// The common button click, bound into a button's click list by the scene.
#include "engine/core/Behaviour.h"

namespace game {

class ButtonSoundAgent : public engine::Behaviour {
public:
    // Silent without a sound manager.
    void play();
};

}  // namespace game
