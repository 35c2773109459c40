#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixer.h"
#include "engine/time/Time.h"

namespace engine {

// The sounds of a world end with it; the next world starts on a quiet device.
AudioSystem::~AudioSystem() { Audio::stopAll(); }

Mixer& AudioSystem::mixer() {
    if (SdlMixer* device = Audio::deviceMixer()) return *device;
    return silent_;
}

void AudioSystem::add(AudioSource* source) { sources_.add(source); }
void AudioSystem::remove(AudioSource* source) { sources_.remove(source); }

void AudioSystem::setListenerPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    sources_.forEach([](AudioSource& s) { s.refreshMixerPause(); });
}

void AudioSystem::tick() {
    float delta = Time::unscaledDeltaTime();
    std::int64_t frame = Time::frameCount();
    sources_.forEach([&](AudioSource& s) {
        if (s.isActiveAndEnabled()) s.audioTick(delta, frame);
    });
}

}  // namespace engine
