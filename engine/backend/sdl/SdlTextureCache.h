#pragma once
// The window's copies of textures: each is uploaded on first use and again when its size or pixel buffer
// changes. Small ones go in the atlas shared with the text cache. sweep(), between frames, frees the copies
// of textures that are gone and starts the atlas afresh once it has filled up.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/SdlAtlas.h"

namespace engine {

class Texture;

class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, SdlAtlas& atlas) : renderer_(renderer), atlas_(atlas) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // A null texture for a texture without pixels.
    SdlImage get(const std::shared_ptr<Texture>& texture);
    // A new SDL texture of width × height RGBA8 pixels, rows from the top; null when SDL refuses it.
    SDL_Texture* upload(int width, int height, const std::uint8_t* rgba);
    void sweep();
    bool atlasFull() const { return atlas_.full(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SdlImage image;
        bool own = false;  // image.texture is this entry's alone, not an atlas page
        const void* pixels = nullptr;
        std::uint64_t generation = 0;  // of the atlas, when not own
    };
    void release(Entry& e);

    SDL_Renderer* renderer_;
    SdlAtlas& atlas_;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
