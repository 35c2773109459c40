#pragma once
// Keeps one source of its object at the user's effects volume.
#include "engine/audio/AudioSource.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class SoundVolumeDispatcher : public engine::Behaviour, public IEventListener<UpdateSoundFxVolumeEvent> {
public:
    // Taken from its object at awake when unset.
    engine::AudioSource* audioSource = nullptr;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateSoundFxVolumeEvent) override;
};

}  // namespace game
