/*
 * Keeps two records of each sound: played_, a log that stop does not touch, and sounds_, the
 * present state that the setters change and stop erases.
 */
#include "engine/audio/SilentMixer.h"

#include "engine/audio/AudioClip.h"

namespace engine {

Mixer::Handle SilentMixer::start(AudioClip& clip, float volume, bool loop, double startTime) {
    played_.push_back({clip.name(), volume, loop, startTime});
    Handle h = next_++;
    sounds_[h] = {clip.name(), volume, loop, false};
    return h;
}

void SilentMixer::stop(Handle sound) { sounds_.erase(sound); }

void SilentMixer::setPaused(Handle sound, bool paused) {
    // Looked up with find because operator[] would create an entry for a sound that has already
    // stopped.
    if (auto it = sounds_.find(sound); it != sounds_.end()) it->second.paused = paused;
}

void SilentMixer::setVolume(Handle sound, float volume) {
    if (auto it = sounds_.find(sound); it != sounds_.end()) it->second.volume = volume;
}

std::vector<SilentMixer::Sound> SilentMixer::soundsOf(const std::string& clip) const {
    std::vector<Sound> out;
    for (const auto& [h, s] : sounds_)
        if (s.clip == clip) out.push_back(s);
    return out;
}

}  // namespace engine
