#pragma once
// Paints GlyphPictures into textures. Each glyph is rendered once, at the colour font's native strike, and
// scaled from that raster with linear filtering to every size asked for. Needs no window.
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphPicture.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphPainter {
public:
    static constexpr int kNativeStrike = 109;  // the only size Noto Color Emoji's bitmaps come in
    static constexpr const char* kFontPackage = "fonts-noto-color-emoji";

    // The colour emoji font through fontconfig, else the Debian path; empty when neither has it.
    static std::string findFont();

    explicit GlyphPainter(std::string fontPath = findFont());
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    bool available() const { return font_ != nullptr; }
    const std::string& fontPath() const { return fontPath_; }
    // True when every code point of the glyph (variation selectors aside) is in the font.
    bool provides(const std::string& glyph) const;
    // The picture at picture.size pixels a side; glyphs the font lacks are left out.
    Texture paint(const GlyphPicture& picture);

    struct Raster {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // premultiplied
    };

private:
    const Raster& raster(const std::string& glyph);

    std::string fontPath_;
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    std::unordered_map<std::string, Raster> rasters_;
    std::vector<float> canvas_, scratch_;
};

}  // namespace engine
