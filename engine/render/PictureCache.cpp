/*
 * Keeps one texture per picture key and wraps it in a new sprite for each request. Sprites for
 * glyphs and panels go through the same look-up, which paints on a miss; prepare fills the same
 * map ahead of time, painting on several threads but touching the map on the calling thread alone.
 * When painting is off, keys shrink to the picture's size, so unlike pictures share a blank
 * texture.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <optional>
#include <thread>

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
    // A new slot is null, which marks the miss; paint is not called on a hit.
    auto& slot = textures_[k];
    if (!slot) {
        slot = std::make_shared<Texture>(paint_ ? paint() : Texture::create(side, side));
        slot->name = k;
    }
    return slot;
}

std::shared_ptr<Sprite> PictureCache::glyphSprite(const GlyphPicture& picture, const std::string& name) {
    const int side = std::clamp(picture.size, 1, Texture::maxSize);
    // Pictures with pips, or with no glyphs at all, are painted even when the font is missing.
    const bool needsFont = picture.pips == 0 && !picture.glyphs.empty();
    if (paint_ && needsFont && !painter_.available()) {
        if (!warnedMissingFont_)
            Debug::logWarning(std::string("pictures: the colour emoji font is missing; install the package ") +
                              GlyphPainter::kFontPackage + " (labelled shapes are drawn instead)");
        warnedMissingFont_ = true;
        return Sprite::placeholder(name, {static_cast<float>(side), static_cast<float>(side)});
    }
    // Without painting the key goes unread, and making it is most of a headless look-up.
    auto sprite =
        Sprite::create(cached(paint_ ? picture.key() : std::string(), side, [&] { return painter_.paint(picture); }));
    sprite->name = name;
    return sprite;
}

void PictureCache::prepare(const std::vector<GlyphPicture>& pictures) {
    if (!paint_ || !painter_.available()) return;
    std::vector<const GlyphPicture*> todo;
    std::vector<std::string> keys;
    for (const GlyphPicture& p : pictures) {
        std::string key = p.key();
        if (textures_.count(key) || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(std::move(key));
        todo.push_back(&p);
    }
    // One worker for every 16 pictures, rounded up, with at most 8 and no more than the hardware
    // threads: 40 pictures ask for 3. hardware_concurrency may return 0, hence the floor of 1; an
    // empty list gives 0 workers.
    const std::size_t workers =
        std::min<std::size_t>({8, std::max(1u, std::thread::hardware_concurrency()), (todo.size() + 15) / 16});
    if (workers == 0) return;
    // Fonts are opened and closed on this thread: FreeType shares one library between them.
    std::vector<std::unique_ptr<GlyphPainter>> extra;
    for (std::size_t w = 1; w < workers; ++w) extra.push_back(std::make_unique<GlyphPainter>(painter_.fontPath()));
    // Sized before the threads start, so each writes its own elements and no lock is needed.
    std::vector<std::optional<Texture>> painted(todo.size());
    auto run = [&](GlyphPainter& painter, std::size_t w) {
        // Worker w takes every workers-th picture from w on: of 3 workers, number 1 paints 1, 4,
        // 7.
        for (std::size_t i = w; i < todo.size(); i += workers) painted[i] = painter.paint(*todo[i]);
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(run, std::ref(*extra[w - 1]), w);
    // The calling thread is worker 0 and uses the cache's own painter.
    run(painter_, 0);
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < todo.size(); ++i) {
        auto texture = std::make_shared<Texture>(std::move(*painted[i]));
        texture->name = keys[i];
        textures_[keys[i]] = std::move(texture);
    }
}

std::shared_ptr<Sprite> PictureCache::panelSprite(std::string_view styleName, const std::string& name) {
    auto style = PanelPainter::find(styleName);
    if (!style) return nullptr;
    auto sprite = Sprite::create(cached("panel:" + style->name, PanelPainter::kSide, [&] { return PanelPainter::paint(*style); }));
    sprite->name = name;
    // The border belongs to the sprite, not to the shared texture, so it is set on every call.
    sprite->setBorder(PanelPainter::border(*style));
    return sprite;
}

}  // namespace engine
