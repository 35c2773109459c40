/*
 * Loads SDL_image at run time and fills the pointers for reading and writing pictures, with
 * LoadedLibrary behind get() and error().
 */
#include "engine/render/ImageLibrary.h"

namespace engine {

bool ImageLibrary::open() {
    if (!library_.open("libSDL2_image-2.0.so.0", error_)) return false;
    // Needed just once, below, so it stays a local and not a member; it must be found before it is
    // called.
    int (*init)(int) = nullptr;
    if (!library_.find("IMG_Init", init) || !library_.find("IMG_LoadPNG_RW", loadPngRw) || !library_.find("IMG_LoadJPG_RW", loadJpgRw) ||
        !library_.find("IMG_SavePNG_RW", savePngRw) || !library_.find("IMG_SavePNG", savePng)) {
        error_ = "SDL_image lacks a function the game needs";
        return false;
    }
    init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
}

const ImageLibrary* ImageLibrary::get() { return LoadedLibrary<ImageLibrary>::get(); }

std::string ImageLibrary::error() { return LoadedLibrary<ImageLibrary>::error(); }

}  // namespace engine
