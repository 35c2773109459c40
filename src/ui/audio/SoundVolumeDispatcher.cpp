/*
 * Copies the effects volume from the game settings into an audio source, on enable and again on
 * each update event. It listens only while enabled, so a change made while disabled is picked up
 * by the next enable.
 */
#include "src/ui/audio/SoundVolumeDispatcher.h"

#include "engine/core/GameObject.h"
#include "src/core/events/EventRegister.h"
#include "src/data/settings/GameSettings.h"

namespace game {

void SoundVolumeDispatcher::awake() {
    if (!audioSource) audioSource = gameObject()->getComponent<engine::AudioSource>();
}

void SoundVolumeDispatcher::onEnable() {
    if (audioSource) audioSource->volume = GameSettings::soundFx();
    EventRegister::StartEventListener<UpdateSoundFxVolumeEvent>(this);
}

void SoundVolumeDispatcher::onDisable() { EventRegister::StopEventListener<UpdateSoundFxVolumeEvent>(this); }

void SoundVolumeDispatcher::OnEvent(UpdateSoundFxVolumeEvent) {
    if (audioSource) audioSource->volume = GameSettings::soundFx();
}

}  // namespace game
