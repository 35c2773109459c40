#include "src/ui/audio/DelayAudioPlayer.h"

#include "engine/core/GameObject.h"

namespace game {

void DelayAudioPlayer::awake() {
    audioSource_ = gameObject()->getComponent<engine::AudioSource>();
    // Only this component starts the source.
    if (audioSource_) audioSource_->playOnAwake = false;
}

void DelayAudioPlayer::onEnable() {
    if (audioSource_) audioSource_->playDelayed(delay);
}

}  // namespace game
