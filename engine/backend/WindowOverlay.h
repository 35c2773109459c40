#pragma once
// A screen drawn over the game in the window, which takes input of its own (an immediate-mode debug or
// demo screen). The window backend offers it every event first and lets it draw last:
//   - an input event it takes does not reach Input, except what goes on with something the game already
//     holds: the moves and release of a press that began in the game, and key releases, so nothing stays
//     down; quit and window events always reach the engine;
//   - it draws after the game's frame and before the frame is shown, over the whole window; a screenshot
//     repaints the game's last frame and then the overlay's last drawing, so it shows what was shown.
// Backends without a window accept an overlay and never call it.
union SDL_Event;
struct SDL_Renderer;

namespace engine {

class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;
    // True when the overlay took the event for itself.
    virtual bool handleEvent(const SDL_Event& event) = 0;
    virtual void draw(SDL_Renderer* renderer) = 0;
    // Draws again what the last draw drew, without a new frame of its own (nothing reacts, nothing moves).
    virtual void redraw(SDL_Renderer* renderer) = 0;
};

}  // namespace engine
