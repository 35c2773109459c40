#pragma once
// Starts the source of its object a fixed time after the object is shown, at the source's own volume.
#include "engine/audio/AudioSource.h"

namespace game {

class DelayAudioPlayer : public engine::Behaviour {
public:
    float delay = 0;

    void awake() override;
    void onEnable() override;

private:
    engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace game
