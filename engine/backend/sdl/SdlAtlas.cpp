/*
 * Packs small pictures into shared page textures, row by row. add tries the existing pages in
 * order, makes a new one while the limit allows, and uploads the picture with its border. Single
 * pictures cannot be removed: only clear makes room, and since it reuses the textures, an SdlImage
 * from an older generation must not be drawn any more.
 */
#include "engine/backend/sdl/SdlAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

SdlAtlas::SdlAtlas(SDL_Renderer* renderer, int pageSize, int maxPages)
    : renderer_(renderer), pageSize_(pageSize), maxPages_(maxPages) {}

SdlAtlas::~SdlAtlas() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
}

void SdlAtlas::clear() {
    for (Page& p : pages_) p.x = p.y = p.shelf = 0;
    full_ = false;
    ++generation_;
}

bool SdlAtlas::place(Page& page, int w, int h, SDL_Rect& out) {
    // In a page 2048 wide, seven slots of 258 fill 1806 pixels; an eighth would end at 2064, so it
    // opens the next shelf, below the tallest slot of this one.
    if (page.x + w > pageSize_) {  // next shelf
        page.y += page.shelf;
        page.x = page.shelf = 0;
    }
    if (page.y + h > pageSize_ || w > pageSize_) return false;
    out = {page.x, page.y, w, h};
    page.x += w;
    page.shelf = std::max(page.shelf, h);
    return true;
}

SdlImage SdlAtlas::add(int width, int height, const Uint8* rgba, int pitch) {
    // A refused size returns a null texture but does not set full_, because clearing the atlas
    // would not help it.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    const int w = width + 2, h = height + 2;
    SDL_Rect slot{};
    Page* page = nullptr;
    for (Page& p : pages_)
        if (place(p, w, h, slot)) {
            page = &p;
            break;
        }
    if (!page && static_cast<int>(pages_.size()) < maxPages_) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            pages_.push_back({t});
            if (place(pages_.back(), w, h, slot)) page = &pages_.back();
        }
    }
    if (!page) {
        full_ = true;
        return {};
    }
    // The picture with its edge pixels repeated once around it.
    padded_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // The clamp repeats the first and last rows: a picture 3 high fills its 5 padded rows from
        // source rows 0, 0, 1, 2, 2.
        const Uint8* src = rgba + static_cast<std::ptrdiff_t>(std::clamp(y - 1, 0, height - 1)) * pitch;
        Uint8* dst = padded_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        std::memcpy(dst + 4, src, static_cast<std::size_t>(width) * 4);
        std::memcpy(dst, src, 4);
        std::memcpy(dst + static_cast<std::size_t>(w - 1) * 4, src + static_cast<std::size_t>(width - 1) * 4, 4);
    }
    SDL_UpdateTexture(page->texture, &slot, padded_.data(), w * 4);
    const float s = static_cast<float>(pageSize_);
    // The area leaves the border out, hence the + 1 and the unpadded width and height.
    return {page->texture,
            {static_cast<float>(slot.x + 1) / s, static_cast<float>(slot.y + 1) / s, static_cast<float>(width) / s,
             static_cast<float>(height) / s},
            width,
            height};
}

}  // namespace engine
