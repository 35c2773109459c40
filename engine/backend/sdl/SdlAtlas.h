#pragma once
// Small pictures packed into a few large textures, so that quads showing different pictures still go to
// the GPU in one call. Each picture has a one-pixel border repeating its edge: filtering never reads a
// neighbour. Textures and rendered texts share one atlas, so that sprites and texts batch together; each
// cache notes the generation its pictures were placed in and places them again after a clear.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Where a picture lies: its texture and the normalised area within it.
struct SdlImage {
    SDL_Texture* texture = nullptr;
    SDL_FRect area{0, 0, 1, 1};
    int width = 0, height = 0;  // the picture's own pixels
};

class SdlAtlas {
public:
    static constexpr int kMaxSide = 256;  // larger pictures get their own texture

    SdlAtlas(SDL_Renderer* renderer, int pageSize = 2048, int maxPages = 6);
    ~SdlAtlas();
    SdlAtlas(const SdlAtlas&) = delete;
    SdlAtlas& operator=(const SdlAtlas&) = delete;

    // Copies width × height RGBA8 pixels (pitch bytes a row) in; a null texture when there is no room.
    SdlImage add(int width, int height, const Uint8* rgba, int pitch);
    // Forgets every picture and starts a new generation; the pages are kept for reuse.
    void clear();
    bool full() const { return full_; }
    // Pictures placed before the last clear() are gone.
    std::uint64_t generation() const { return generation_; }

private:
    struct Page {
        SDL_Texture* texture;
        int x = 0, y = 0, shelf = 0;  // the shelf being filled: next free x, its top, its height
    };
    bool place(Page& page, int w, int h, SDL_Rect& out);

    SDL_Renderer* renderer_;
    int pageSize_, maxPages_;
    std::vector<Page> pages_;
    std::vector<Uint8> padded_;
    bool full_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
