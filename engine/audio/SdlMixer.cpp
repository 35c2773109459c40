/*
 * Plays sounds on SDL_mixer channels. start records each pairing twice, in channels_ by handle and
 * in owner_ by channel; the other calls go through channelOf, which accepts a channel only while
 * both records agree.
 */
#include "engine/audio/SdlMixer.h"


#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {
// Out-of-range volumes are clamped before scaling: 0.5 gives 64 of 128, and 1.7 gives 128.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

int SdlMixer::playOnFreeChannel(AudioClip& clip, bool loop) {
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return -1;
    // Asking for -1 channels changes nothing and returns the present count, so owner_ gets one
    // unowned entry for each existing channel.
    if (owner_.empty()) owner_.assign(static_cast<std::size_t>(mix().allocateChannels(-1)), 0);
    int channel = mix().playChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && channelCount() < kMaxChannels) {
        // With 8 busy channels the count goes to 16, then 32, up to 256; beyond that the result
        // stays -1.
        int more = std::min(kMaxChannels, std::max(kFirstChannels, channelCount() * 2));
        owner_.resize(static_cast<std::size_t>(mix().allocateChannels(more)), 0);
        channel = mix().playChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

Mixer::Handle SdlMixer::start(AudioClip& clip, float volume, bool loop, double) {
    Handle h = next_++;
    int channel = playOnFreeChannel(clip, loop);
    // Stored even when it is -1, so a sound that got no channel still has a valid handle to stop.
    channels_[h] = channel;
    if (channel >= 0) {
        owner_[static_cast<std::size_t>(channel)] = h;
        mix().volume(channel, mixVolume(volume));
    }
    return h;
}

int SdlMixer::channelOf(Handle sound) const {
    auto it = channels_.find(sound);
    if (it == channels_.end() || it->second < 0) return -1;
    // A channel that finished early may since have gone to another sound.
    auto c = static_cast<std::size_t>(it->second);
    return c < owner_.size() && owner_[c] == sound ? it->second : -1;
}

void SdlMixer::stop(Handle sound) {
    int channel = channelOf(sound);
    if (channel >= 0) {
        mix().haltChannel(channel);
        owner_[static_cast<std::size_t>(channel)] = 0;
    }
    channels_.erase(sound);
}

void SdlMixer::setPaused(Handle sound, bool paused) {
    int channel = channelOf(sound);
    if (channel < 0) return;
    if (paused)
        mix().pause(channel);
    else
        mix().resume(channel);
}

void SdlMixer::setVolume(Handle sound, float volume) {
    int channel = channelOf(sound);
    if (channel >= 0) mix().volume(channel, mixVolume(volume));
}

void SdlMixer::reset() {
    channels_.clear();
    owner_.clear();
}

}  // namespace engine
