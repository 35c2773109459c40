/*
 * Opens the SDL_mixer shared library at run time and fills the function pointers that other audio
 * code calls through mix().
 */
#include "engine/audio/MixerLibrary.h"

namespace engine {

bool MixerLibrary::open() {
    if (!library_.open("libSDL2_mixer-2.0.so.0", error_)) return false;
    // The chain stops at the first name not found and leaves the later pointers null, so after a
    // false result none of the pointers may be relied on.
    if (!library_.find("Mix_Init", init) || !library_.find("Mix_Quit", quit) || !library_.find("Mix_OpenAudio", openAudio) ||
        !library_.find("Mix_CloseAudio", closeAudio) || !library_.find("Mix_AllocateChannels", allocateChannels) ||
        !library_.find("Mix_QuerySpec", querySpec) || !library_.find("Mix_LoadWAV", loadWav) ||
        !library_.find("Mix_FreeChunk", freeChunk) || !library_.find("Mix_PlayChannel", playChannel) ||
        !library_.find("Mix_HaltChannel", haltChannel) || !library_.find("Mix_Pause", pause) ||
        !library_.find("Mix_Resume", resume) || !library_.find("Mix_Volume", volume)) {
        error_ = "SDL_mixer lacks a function the game needs";
        return false;
    }
    return true;
}

const MixerLibrary* MixerLibrary::get() { return LoadedLibrary<MixerLibrary>::get(); }

std::string MixerLibrary::error() { return LoadedLibrary<MixerLibrary>::error(); }

}  // namespace engine
