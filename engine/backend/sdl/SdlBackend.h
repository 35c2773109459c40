#pragma once
// The desktop window: a portrait window showing the logical screen scaled to fit, the mouse as the one
// touch, Escape as the back key. It draws each frame's DrawList and keeps the frame rate at its target.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/WindowOverlay.h"
#include "engine/core/MathTypes.h"

namespace engine {

struct SdlBackendOptions {
    std::string title = "Rollbound";
    int windowWidth = 540, windowHeight = 960;     // window pixels
    int logicalWidth = 1080, logicalHeight = 1920;  // what Screen reports and the game reasons in
    int targetFrameRate = 120;                      // 0 or less: no waiting
    bool hidden = false;                            // no visible window (tests, benchmarks)
    bool softwareRenderer = false;                  // skip the accelerated renderers
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class SdlBackend : public Backend {
public:
    // Opens the window; throws std::runtime_error with SDL's reason when it cannot.
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "sdl"; }
    bool headless() const override { return false; }
    // Real seconds since the previous frame began, at most 0.1; first waits out the target frame time.
    double nextFrameTime() override;
    void pollEvents(Engine& engine) override;
    // Draws the frame's commands sorted by key (equal keys in the order added), then clears the list. A frame
    // whose commands equal the last frame's is drawn again from the SDL calls kept from it, while they hold.
    void present(Engine& engine) override;
    bool screenshot(const std::string& path) override;
    void setOverlay(WindowOverlay* overlay) override { overlay_ = overlay; }

    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }
    // The SDL renderer in use ("opengl", "software", ...).
    std::string rendererName() const;
    // Window pixels (top-left origin) to logical screen pixels (bottom-left origin).
    Vector2 windowToScreen(int x, int y) const;
    std::int64_t presentedFrames() const { return presentedFrames_; }

private:
    struct Impl;
    void sortLastFrame();
    void paintLastFrame();
    bool overlayTakes(const SDL_Event& event);
    // Clears the window and makes the last painted frame's SDL calls again; false when they no longer hold.
    bool repaintKept();

    std::unique_ptr<Impl> impl_;
    WindowOverlay* overlay_ = nullptr;
    int targetFrameRate_;
    std::uint64_t lastFrameStart_ = 0;
    std::int64_t presentedFrames_ = 0;
    std::int64_t lastFrameCount_ = 0;
    bool minimised_ = false;
};

// The window backend, for main(): throws std::runtime_error when no window can be opened.
std::unique_ptr<Backend> makeSdlBackend(const SdlBackendOptions& options = {});
// Whether a window can be expected: a display is set, or SDL is told which video driver to use.
bool sdlDisplayAvailable();

}  // namespace engine
