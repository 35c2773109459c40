/*
 * Passes the global volume and pause on to the current engine's AudioSystem; no state is kept
 * here.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

float AudioListener::volume() { return Engine::current().system<AudioSystem>().listenerVolume(); }

void AudioListener::setVolume(float v) {
    // 1.5 becomes 1, but NaN and both infinities become 0; clamp alone would let NaN through.
    Engine::current().system<AudioSystem>().setListenerVolume(std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f);
}

bool AudioListener::pause() { return Engine::current().system<AudioSystem>().listenerPaused(); }

void AudioListener::setPause(bool paused) { Engine::current().system<AudioSystem>().setListenerPaused(paused); }

}  // namespace engine
