#pragma once
// fontconfig, opened when the colour font is first looked for rather than at start-up, for a run that draws
// no picture.
#include <fontconfig/fontconfig.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

class FontConfigLibrary {
public:
    // The library, opened once for the process; null when it cannot be opened, with the reason in error().
    static const FontConfigLibrary* get();
    static std::string error();

    FcConfig* (*initLoadConfigAndFonts)() = nullptr;
    void (*configDestroy)(FcConfig*) = nullptr;
    FcPattern* (*nameParse)(const FcChar8*) = nullptr;
    FcBool (*configSubstitute)(FcConfig*, FcPattern*, FcMatchKind) = nullptr;
    void (*defaultSubstitute)(FcPattern*) = nullptr;
    FcPattern* (*fontMatch)(FcConfig*, FcPattern*, FcResult*) = nullptr;
    FcResult (*patternGetString)(const FcPattern*, const char*, int, FcChar8**) = nullptr;
    void (*patternDestroy)(FcPattern*) = nullptr;

private:
    friend struct LoadedLibrary<FontConfigLibrary>;
    FontConfigLibrary() = default;
    bool open();

    SharedLibrary library_;
    std::string error_;
};

}  // namespace engine
