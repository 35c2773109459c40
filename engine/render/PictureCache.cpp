#include "engine/render/PictureCache.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/render/PanelPainter.h"

namespace engine {
namespace {
bool currentEngineDraws() { return Engine::exists() && !Engine::current().backend().headless(); }
}  // namespace

PictureCache::PictureCache() : PictureCache(currentEngineDraws(), currentEngineDraws() ? GlyphPainter::findFont() : "") {}

PictureCache::PictureCache(bool paint, std::string fontPath) : paint_(paint), painter_(paint ? std::move(fontPath) : "") {}

std::shared_ptr<Texture> PictureCache::cached(const std::string& key, int side, auto&& paint) {
    // Unpainted pictures share one blank texture a size: only the size is ever read of them.
    const std::string k = paint_ ? key : "blank:" + std::to_string(side);
    auto& slot = textures_[k];
    if (!slot) {
        slot = std::make_shared<Texture>(paint_ ? paint() : Texture::create(side, side));
        slot->name = k;
    }
    return slot;
}

std::shared_ptr<Sprite> PictureCache::glyphSprite(const GlyphPicture& picture, const std::string& name) {
    const int side = std::clamp(picture.size, 1, Texture::maxSize);
    const bool needsFont = picture.pips == 0 && !picture.glyphs.empty();
    if (paint_ && needsFont && !painter_.available()) {
        if (!warnedMissingFont_)
            Debug::logWarning(std::string("pictures: the colour emoji font is missing; install the package ") +
                              GlyphPainter::kFontPackage + " (labelled shapes are drawn instead)");
        warnedMissingFont_ = true;
        return Sprite::placeholder(name, {static_cast<float>(side), static_cast<float>(side)});
    }
    auto sprite = Sprite::create(cached(picture.key(), side, [&] { return painter_.paint(picture); }));
    sprite->name = name;
    return sprite;
}

std::shared_ptr<Sprite> PictureCache::panelSprite(std::string_view styleName, const std::string& name) {
    auto style = PanelPainter::find(styleName);
    if (!style) return nullptr;
    auto sprite = Sprite::create(cached("panel:" + style->name, PanelPainter::kSide, [&] { return PanelPainter::paint(*style); }));
    sprite->name = name;
    sprite->setBorder(PanelPainter::border(*style));
    return sprite;
}

}  // namespace engine
