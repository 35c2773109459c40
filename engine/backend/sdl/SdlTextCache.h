#pragma once
// Rendered text, in white (drawing tints it), kept for reuse in atlas pages. Texts unused for a while go
// once more than `capacity` are kept, but never one drawn in the current frame, whose quads may still be
// waiting to be drawn. Sizes are rounded to a few steps so that a text whose size is tweened reuses images;
// the painter scales the nearest step to the exact size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/backend/sdl/SdlAtlas.h"

namespace engine {

class SdlTextCache {
public:
    SdlTextCache(SDL_Renderer* renderer, SdlAtlas& atlas, std::string fontPath, std::size_t capacity = 2048);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The pixel size text of `pixels` is rendered at.
    static int sizeStep(float pixels);
    // Call before each frame's drawing.
    void beginFrame();
    // Font styles, combined as bits.
    static constexpr int kBold = 1, kItalic = 2;
    // text at a size step in a style; lines aligned by column (0 left, 1 centre, 2 right); wrapped at
    // wrapWidth pixels, or at line breaks only when 0. A null texture when the text cannot be drawn.
    SdlImage get(std::string_view text, int size, int column, int wrapWidth, int style = 0);
    // A small white picture in the same pages as the texts: flat shapes drawn with it batch with text.
    SdlImage white();
    bool fontAvailable();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        SdlImage image;
        bool own = false;  // a texture of its own, not in the atlas
        std::uint64_t frame = 0;
    };
    // One open font a size and style: switching a font's style drops its glyph cache.
    TTF_Font* font(int size, int style = 0);
    SdlImage render(std::string_view text, int size, int column, int wrapWidth, int style, bool& own);
    void evictUnused();
    void erase(std::list<Entry>::iterator it);
    // Drops the pictures an atlas clear took away.
    void dropCleared();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::size_t capacity_;
    SdlAtlas& atlas_;
    bool fontMissing_ = false;
    std::uint64_t frame_ = 1;
    std::uint64_t generation_ = 0;  // of the atlas, for every picture kept in it
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by size and style
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::string key_;
};

}  // namespace engine
