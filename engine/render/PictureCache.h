#pragma once
// The world's painted pictures: glyph pictures cached by what they show and their size, generated panels by
// style. Headless worlds size pictures without painting them (a transparent texture of the right size), so
// tests and autoplay cost no rasterising. Without the colour font, glyph pictures are the labelled
// placeholders, after one warning naming the package to install.
//
//   auto& cache = Engine::current().system<PictureCache>();
//   std::shared_ptr<Sprite> coin = cache.glyphSprite(picture, "Gold");
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/GlyphPainter.h"
#include "engine/render/GlyphPicture.h"
#include "engine/render/Sprite.h"

namespace engine {

class PictureCache : public EngineSystem {
public:
    // Paints unless the current engine's backend is headless.
    PictureCache();
    PictureCache(bool paint, std::string fontPath);

    // A fresh sprite each call, over the cached texture; named `name`, 100 picture pixels a world unit.
    std::shared_ptr<Sprite> glyphSprite(const GlyphPicture& picture, const std::string& name);
    // Paints the pictures not yet cached, spread over a few worker threads, each with a font of its own (a
    // colour glyph costs about half a millisecond to decode); later glyphSprite calls for them are look-ups.
    void prepare(const std::vector<GlyphPicture>& pictures);
    // A nine-slice sprite of the named style; null for a style that does not exist.
    std::shared_ptr<Sprite> panelSprite(std::string_view style, const std::string& name);

    bool painting() const { return paint_; }
    bool fontAvailable() const { return painter_.available(); }
    std::size_t size() const { return textures_.size(); }

private:
    std::shared_ptr<Texture> cached(const std::string& key, int side, auto&& paint);

    bool paint_;
    GlyphPainter painter_;
    bool warnedMissingFont_ = false;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
