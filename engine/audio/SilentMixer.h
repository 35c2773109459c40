#pragma once
// The mixer of headless runs: nothing is heard, everything is recorded, so tests can say what played,
// how loud and when.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class SilentMixer : public Mixer {
public:
    struct Played {
        std::string clip;
        float volume = 0;  // at its start
        bool loop = false;
        double time = 0;   // the engine's unscaled time at its start
    };
    struct Sound {
        std::string clip;
        float volume = 0;  // now
        bool loop = false;
        bool paused = false;
    };

    Handle start(AudioClip& clip, float volume, bool loop, double startTime) override;
    void stop(Handle sound) override;
    void setPaused(Handle sound, bool paused) override;
    void setVolume(Handle sound, float volume) override;

    // Every start, in order.
    const std::vector<Played>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    // The sounds going on now, by handle.
    const std::map<Handle, Sound>& sounds() const { return sounds_; }
    // The sounds of this clip going on now.
    std::vector<Sound> soundsOf(const std::string& clip) const;

private:
    std::vector<Played> played_;
    std::map<Handle, Sound> sounds_;
    Handle next_ = 1;
};

}  // namespace engine
