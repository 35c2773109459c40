#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {
namespace {

// The library is the process's, as the audio device is; once opened it stays open.
struct Loaded {
    std::once_flag once;
    MixerLibrary* library = nullptr;
    bool usable = false;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

template <class F>
bool find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

}  // namespace

bool MixerLibrary::open() {
    handle_ = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = std::string("cannot open SDL_mixer: ") + (why ? why : "unknown reason");
        return false;
    }
    if (!find(handle_, "Mix_Init", init) || !find(handle_, "Mix_Quit", quit) || !find(handle_, "Mix_OpenAudio", openAudio) ||
        !find(handle_, "Mix_CloseAudio", closeAudio) || !find(handle_, "Mix_AllocateChannels", allocateChannels) ||
        !find(handle_, "Mix_QuerySpec", querySpec) || !find(handle_, "Mix_LoadWAV", loadWav) ||
        !find(handle_, "Mix_FreeChunk", freeChunk) || !find(handle_, "Mix_PlayChannel", playChannel) ||
        !find(handle_, "Mix_HaltChannel", haltChannel) || !find(handle_, "Mix_Pause", pause) ||
        !find(handle_, "Mix_Resume", resume) || !find(handle_, "Mix_Volume", volume)) {
        error_ = "SDL_mixer lacks a function the game needs";
        return false;
    }
    return true;
}

const MixerLibrary* MixerLibrary::get() {
    Loaded& l = loaded();
    std::call_once(l.once, [&l] {
        l.library = new MixerLibrary();  // never freed: the library stays mapped to the end
        l.usable = l.library->open();
    });
    return l.usable ? l.library : nullptr;
}

std::string MixerLibrary::error() {
    Loaded& l = loaded();
    return l.library ? l.library->error_ : std::string();
}

}  // namespace engine
