#pragma once
// The mixer over SDL_mixer, used while the audio device is open (Audio::openDevice). Each sound takes a
// free channel; the channel count doubles when all are busy. A sound whose clip has no decoded data keeps
// its handle but is not heard.
#include <unordered_map>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class SdlMixer : public Mixer {
public:
    static constexpr int kFirstChannels = 16;
    static constexpr int kMaxChannels = 256;

    Handle start(AudioClip& clip, float volume, bool loop, double startTime) override;
    void stop(Handle sound) override;
    void setPaused(Handle sound, bool paused) override;
    void setVolume(Handle sound, float volume) override;

    // Forgets every channel (the device closed); later calls for old sounds do nothing.
    void reset();
    int channelCount() const { return static_cast<int>(owner_.size()); }
    // The channel a sound plays on, or -1.
    int channelOf(Handle sound) const;

private:
    int playOnFreeChannel(AudioClip& clip, bool loop);

    std::unordered_map<Handle, int> channels_;
    std::vector<Handle> owner_;  // by channel: the sound that last took it
    Handle next_ = 1;
};

}  // namespace engine
