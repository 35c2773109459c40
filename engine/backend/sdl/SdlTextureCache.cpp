/*
 * Maps each engine texture to a copy SDL can draw, held in an atlas page or, when the atlas
 * refuses it, in an SDL texture that the entry owns. get() checks on each use whether the copy
 * still matches and makes it again if not; sweep() drops the entries of freed textures, and those
 * in a full atlas before it is cleared.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <string>

#include "engine/platform/Debug.h"

// Textures come from the resources layer; until its header is part of the build no texture can exist.
#include "engine/render/Texture.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, entry] : entries_) release(entry);
}

void SdlTextureCache::release(Entry& e) {
    // An atlas page is shared with other pictures, so only an entry's own texture is destroyed.
    if (e.own && e.image.texture) SDL_DestroyTexture(e.image.texture);
    e.image = {};
    e.own = false;
}

SDL_Texture* SdlTextureCache::upload(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Debug::logError(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SdlImage SdlTextureCache::get([[maybe_unused]] const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    const int w = texture->width(), h = texture->height();
    const auto& pixels = texture->pixels();
    // Four bytes a pixel: a 10 × 10 texture needs at least 400, or the upload would read past the
    // buffer.
    if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return {};
    Entry& e = entries_[texture.get()];
    // A freed texture's address may come back for a new one: the weak owner tells them apart (a live owner
    // at this address is this texture).
    const bool stale = e.owner.expired() || e.image.width != w ||
                       e.image.height != h || e.pixels != pixels.data() || !e.image.texture ||
                       (!e.own && e.generation != atlas_.generation());
    // A new entry has an empty owner and so counts as stale: first use and renewal take the same
    // path.
    if (stale) {
        release(e);
        e.owner = texture;
        e.pixels = pixels.data();
        e.generation = atlas_.generation();
        e.image = atlas_.add(w, h, pixels.data(), w * 4);
        if (!e.image.texture) {
            // If this fails too, the null texture makes the entry stale and the next call tries
            // again.
            e.image = {upload(w, h, pixels.data()), {0, 0, 1, 1}, w, h};
            e.own = true;
        }
    }
    return e.image;
}

void SdlTextureCache::sweep() {
    const bool restartAtlas = atlas_.full();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.owner.expired() || (!e.own && (restartAtlas || e.generation != atlas_.generation()))) {
            release(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (restartAtlas) atlas_.clear();
}

}  // namespace engine
