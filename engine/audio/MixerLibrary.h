#pragma once
// SDL_mixer, opened when the audio device first opens rather than at start-up: it and its decoders (MIDI
// synthesis, tracker and compressed formats) are many libraries to map for a run that plays no sound,
// such as a headless one.
#include <SDL_mixer.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

class MixerLibrary {
public:
    // The library, opened once for the process; null when it cannot be opened, with the reason in error().
    static const MixerLibrary* get();
    static std::string error();

    int (*init)(int) = nullptr;
    void (*quit)() = nullptr;
    int (*openAudio)(int, Uint16, int, int) = nullptr;
    void (*closeAudio)() = nullptr;
    int (*allocateChannels)(int) = nullptr;
    int (*querySpec)(int*, Uint16*, int*) = nullptr;
    Mix_Chunk* (*loadWav)(const char*) = nullptr;
    void (*freeChunk)(Mix_Chunk*) = nullptr;
    int (*playChannel)(int, Mix_Chunk*, int) = nullptr;
    int (*haltChannel)(int) = nullptr;
    void (*pause)(int) = nullptr;
    void (*resume)(int) = nullptr;
    int (*volume)(int, int) = nullptr;

private:
    friend struct LoadedLibrary<MixerLibrary>;
    MixerLibrary() = default;
    bool open();

    SharedLibrary library_;
    std::string error_;
};

// The library while the audio device is open (it opened it).
inline const MixerLibrary& mix() { return *MixerLibrary::get(); }

}  // namespace engine
