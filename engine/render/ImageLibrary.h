#pragma once
// SDL_image, opened when a picture is first decoded or saved rather than at start-up: it and its codecs
// (TIFF, WebP, JPEG and theirs) are libraries to map for a run that reads and writes no picture file.
#include <SDL_image.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

class ImageLibrary {
public:
    // The library, opened and its PNG and JPEG codecs started once for the process; null when it cannot be
    // opened, with the reason in error().
    static const ImageLibrary* get();
    static std::string error();

    SDL_Surface* (*loadPngRw)(SDL_RWops*) = nullptr;
    SDL_Surface* (*loadJpgRw)(SDL_RWops*) = nullptr;
    int (*savePngRw)(SDL_Surface*, SDL_RWops*, int) = nullptr;
    int (*savePng)(SDL_Surface*, const char*) = nullptr;

private:
    friend struct LoadedLibrary<ImageLibrary>;
    ImageLibrary() = default;
    bool open();

    SharedLibrary library_;
    std::string error_;
};

}  // namespace engine
