/*
 * Opens the SDL_ttf shared library and looks up the functions that text drawing calls through
 * pointers.
 */
#include "engine/render/TtfLibrary.h"

namespace engine {

bool TtfLibrary::open() {
    if (!library_.open("libSDL2_ttf-2.0.so.0", error_)) return false;
    // Stops at the first name not found, leaving the later pointers null; the pointers are
    // therefore of use after open() has returned true.
    if (!library_.find("TTF_Init", init) || !library_.find("TTF_Quit", quit) || !library_.find("TTF_OpenFont", openFont) ||
        !library_.find("TTF_CloseFont", closeFont) || !library_.find("TTF_SetFontStyle", setFontStyle) ||
        !library_.find("TTF_SetFontWrappedAlign", setFontWrappedAlign) || !library_.find("TTF_GlyphIsProvided32", glyphIsProvided32) ||
        !library_.find("TTF_RenderUTF8_Blended", renderUtf8Blended) ||
        !library_.find("TTF_RenderUTF8_Blended_Wrapped", renderUtf8BlendedWrapped)) {
        error_ = "SDL_ttf lacks a function the game needs";
        return false;
    }
    return true;
}

// LoadedLibrary keeps the instance, and error() asks the same holder for the reason.
const TtfLibrary* TtfLibrary::get() { return LoadedLibrary<TtfLibrary>::get(); }

std::string TtfLibrary::error() { return LoadedLibrary<TtfLibrary>::error(); }

}  // namespace engine
