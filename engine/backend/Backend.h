#pragma once
// What a platform gives the engine: frame time, events between frames and drawing.
#include <string>

namespace engine {

class Engine;
class WindowOverlay;

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    virtual bool headless() const = 0;
    // Raw seconds the coming frame stands for; also waits for the target frame rate where it applies.
    virtual double nextFrameTime() = 0;
    // Delivers window and input events (between frames); pause, focus and quit reach behaviours here.
    virtual void pollEvents(Engine& engine) = 0;
    // Draws the frame (after the Draw systems).
    virtual void present(Engine& engine) = 0;
    // Writes what the window last showed as a PNG; false when there is nothing to write.
    virtual bool screenshot(const std::string& /*path*/) { return false; }
    // Puts a screen over the game (nullptr removes it); it must outlive its registration. Ignored by
    // backends without a window.
    virtual void setOverlay(WindowOverlay* /*overlay*/) {}
};

}  // namespace engine
