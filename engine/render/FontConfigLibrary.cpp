/*
 * Fills a table of fontconfig function pointers at run time, which GlyphPainter::findFont calls
 * through. get() and error() pass to LoadedLibrary, a friend that can therefore reach the private
 * constructor and open().
 */
#include "engine/render/FontConfigLibrary.h"

namespace engine {

bool FontConfigLibrary::open() {
    if (!library_.open("libfontconfig.so.1", error_)) return false;
    // One missing symbol fails the whole open, so callers need not test single pointers.
    if (!library_.find("FcInitLoadConfigAndFonts", initLoadConfigAndFonts) || !library_.find("FcConfigDestroy", configDestroy) ||
        !library_.find("FcNameParse", nameParse) || !library_.find("FcConfigSubstitute", configSubstitute) ||
        !library_.find("FcDefaultSubstitute", defaultSubstitute) || !library_.find("FcFontMatch", fontMatch) ||
        !library_.find("FcPatternGetString", patternGetString) || !library_.find("FcPatternDestroy", patternDestroy)) {
        error_ = "fontconfig lacks a function the game needs";
        return false;
    }
    return true;
}

const FontConfigLibrary* FontConfigLibrary::get() { return LoadedLibrary<FontConfigLibrary>::get(); }

std::string FontConfigLibrary::error() { return LoadedLibrary<FontConfigLibrary>::error(); }

}  // namespace engine
