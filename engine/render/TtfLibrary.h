#pragma once
// SDL_ttf, opened when text or a colour glyph is first drawn rather than at start-up: it and the font stack
// below it (FreeType, HarfBuzz, GLib, PNG and Brotli decoders) are a dozen libraries to map for a run that
// draws no text, such as a headless one.
#include <SDL_ttf.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

class TtfLibrary {
public:
    // The library, opened once for the process; null when it cannot be opened, with the reason in error().
    static const TtfLibrary* get();
    static std::string error();

    int (*init)() = nullptr;
    void (*quit)() = nullptr;
    TTF_Font* (*openFont)(const char*, int) = nullptr;
    void (*closeFont)(TTF_Font*) = nullptr;
    void (*setFontStyle)(TTF_Font*, int) = nullptr;
    void (*setFontWrappedAlign)(TTF_Font*, int) = nullptr;
    int (*glyphIsProvided32)(TTF_Font*, Uint32) = nullptr;
    SDL_Surface* (*renderUtf8Blended)(TTF_Font*, const char*, SDL_Color) = nullptr;
    SDL_Surface* (*renderUtf8BlendedWrapped)(TTF_Font*, const char*, SDL_Color, Uint32) = nullptr;

private:
    friend struct LoadedLibrary<TtfLibrary>;
    TtfLibrary() = default;
    bool open();

    SharedLibrary library_;
    std::string error_;
};

// The library where a caller has checked that it opened.
inline const TtfLibrary& ttf() { return *TtfLibrary::get(); }

}  // namespace engine
