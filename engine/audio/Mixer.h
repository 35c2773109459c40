#pragma once
// Where sounds go. The audio system keeps every sound's time itself, frame by frame; a mixer only renders
// (SDL_mixer) or records (the silent mixer) what the system starts, stops, pauses and sets.
#include <cstdint>

namespace engine {

class AudioClip;

class Mixer {
public:
    using Handle = std::uint32_t;  // 0 is no sound

    virtual ~Mixer() = default;
    // startTime: the engine's unscaled time at which the sound began (for records).
    virtual Handle start(AudioClip& clip, float volume, bool loop, double startTime) = 0;
    virtual void stop(Handle sound) = 0;
    virtual void setPaused(Handle sound, bool paused) = 0;
    virtual void setVolume(Handle sound, float volume) = 0;
};

}  // namespace engine
