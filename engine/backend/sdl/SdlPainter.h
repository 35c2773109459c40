#pragma once
// Draws a frame's DrawCommands with an SDL renderer, in the order given. Everything becomes triangles,
// gathered into one SDL call for each run of commands that share a texture. The SDL calls of the last
// frame are kept, so that a frame whose commands are the same is drawn again without building anything.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlViewport.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlAtlas& atlas, SdlTextureCache& textures, SdlTextCache& texts)
        : renderer_(renderer), atlas_(atlas), textures_(textures), texts_(texts) {}

    void setViewport(const SdlViewport& viewport) { viewport_ = viewport; }
    // Draw upright rectangles as fills and blits: much faster than triangles for SDL's software renderer.
    void setPreferBlits(bool prefer) { preferBlits_ = prefer; }
    const SdlViewport& viewport() const { return viewport_; }

    // commands[order[0]], commands[order[1]], ...
    void paint(const std::vector<DrawCommand>& commands, const std::vector<std::uint32_t>& order);
    // What the window shows while nothing is drawn: the title, the frame number and a moving bar.
    void paintIdle(std::int64_t frame);
    // Makes the last paint()'s SDL calls again; false, doing nothing, when they may no longer hold: blits
    // (which are not kept) were among them, the atlas was cleared since, or the viewport differs.
    bool repaint(const SdlViewport& viewport);

    void quad(const DrawCommand& c);
    void text(const DrawCommand& c);
    void line(const DrawCommand& c);
    void mesh(const DrawCommand& c);
    void pushClip(const Rect& clip);
    void popClip();

private:
    // One SDL call of a frame.
    struct Op {
        enum Kind { Geometry, Clip } kind;
        SDL_Texture* texture;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
        SDL_Rect clip;
        bool clipped;
    };
    void beginRecording();
    // The window's copy of a texture, noted among those shown.
    SdlImage picture(const std::shared_ptr<Texture>& texture);
    bool shownUnchanged() const;
    void run(const Op& op);
    void setClip(const SDL_Rect* clip);
    // Where the next vertex lies within the current run.
    int runIndex() const { return static_cast<int>(vertices_.size() - runVertex_); }
    void flatQuad(const SDL_FPoint (&p)[4], SDL_Color color, bool ellipse);
    void outline(const SDL_FPoint (&p)[4], SDL_Color color, bool ellipse);
    void label(const std::string& text, const SDL_FPoint (&p)[4], Color fill);
    // corners: colours multiplying color at the drawn text's corners, in DrawCommand order.
    void drawText(const std::string& text, float pixels, int alignment, bool wrap, SDL_FRect box, Color color,
                  int style = 0, const std::array<Color, 4>* corners = nullptr);
    void segment(SDL_FPoint a, SDL_FPoint b, float halfWidth, SDL_Color color);
    // Starts a new run when the texture changes.
    void use(SDL_Texture* texture);
    void addQuad(const SDL_FPoint (&p)[4], SDL_Color color, const SDL_FPoint (&uv)[4]);
    void addQuad(const SDL_FPoint (&p)[4], const SDL_Color (&colors)[4], const SDL_FPoint (&uv)[4]);
    void useFlat();
    void addFlatQuad(const SDL_FPoint (&p)[4], SDL_Color color);
    SDL_FPoint flatUv() const;
    void flush();
    void resetClip();
    // An upright, unflipped rectangle drawn as a fill or a blit; false when it must be triangles.
    bool blit(const SDL_FPoint (&p)[4], const SdlImage* image, const Rect& uv, SDL_Color color);

    SDL_Renderer* renderer_;
    SdlAtlas& atlas_;
    SdlTextureCache& textures_;
    SdlTextCache& texts_;
    SdlViewport viewport_;
    bool preferBlits_ = false;
    std::vector<SDL_Rect> clips_;
    bool clippedAway_ = false;  // the current clip is empty: SDL would take an empty rect as no clip at all
    SdlImage white_;  // flat shapes sample it, to share a texture with text
    SDL_Texture* runTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;  // the whole frame's, run after run
    std::vector<int> indices_;
    std::size_t runVertex_ = 0, runIndex_ = 0;  // where the current run starts
    std::vector<Op> ops_;
    // The textures the kept calls show, as they were: one whose pixels were replaced needs a new copy.
    struct Shown {
        const Texture* texture;
        int width, height;
        const void* pixels;
    };
    std::vector<Shown> shown_;
    bool replayable_ = false;
    std::uint64_t generation_ = 0;  // the atlas's, when the frame was painted
};

}  // namespace engine
