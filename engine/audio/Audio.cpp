#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SdlMixer.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {
bool gOpen = false;

// SDL_mixer's channels are the process's: one device, one mixer. Each world stops its sounds on it as it
// ends (Audio::stopAll), and a headless world has its own silent mixer.
SdlMixer& mixer() {
    static SdlMixer instance;  // outlives every sound that was started on it
    return instance;
}

// Clips holding a chunk of the device's: their chunks go when the device closes.
std::vector<AudioClip*>& decoded() {
    static std::vector<AudioClip*> clips;
    return clips;
}
}  // namespace

bool Audio::openDevice() {
    if (gOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::logError(std::string("audio: no audio subsystem: ") + SDL_GetError());
        return false;
    }
    if (!MixerLibrary::get()) {
        Debug::logError("audio: " + MixerLibrary::error());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix().init(MIX_INIT_OGG);
    if (mix().openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::logError(std::string("audio: cannot open the device: ") + SDL_GetError());
        mix().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix().allocateChannels(SdlMixer::kFirstChannels);
    mixer().reset();
    gOpen = true;
    return true;
}

void Audio::closeDevice() {
    if (!gOpen) return;
    mix().haltChannel(-1);
    std::vector<AudioClip*> clips = decoded();
    for (AudioClip* clip : clips) clip->releaseChunk();
    mixer().reset();
    mix().closeAudio();
    mix().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

bool Audio::deviceOpen() { return gOpen; }

void Audio::stopAll() {
    if (!gOpen) return;
    mix().haltChannel(-1);
    mixer().reset();
}

SdlMixer* Audio::deviceMixer() { return gOpen ? &mixer() : nullptr; }

void Audio::trackChunk(AudioClip* clip) { decoded().push_back(clip); }
void Audio::untrackChunk(AudioClip* clip) { std::erase(decoded(), clip); }

}  // namespace engine
