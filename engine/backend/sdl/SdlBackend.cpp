/*
 * Runs the game in an SDL window. nextFrameTime paces the loop and measures the step, pollEvents
 * turns SDL events into calls on Input and Engine, and present paints the frame's DrawList. Impl
 * owns the SDL objects, the caches and the painter, and its pointer state links the event handling
 * with the overlay's filter. The frame that present paints stays in the DrawList as the last
 * frame, from which screenshot paints it again.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/TtfLibrary.h"

namespace engine {
namespace {

constexpr double kMaxFrameTime = 0.1;
constexpr std::int64_t kSweepEvery = 600;  // frames between frees of textures nobody holds

std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// SDL's video and font subsystems for as long as the window lives; both count their users.
struct SdlSession {
    // A constructor that throws gets no destructor call, so each failure after the first step
    // shuts the SDL subsystems down again itself.
    SdlSession() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlError("SDL video cannot start");
        if (!TtfLibrary::get()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw std::runtime_error("SDL_ttf cannot start: " + TtfLibrary::error());
        }
        if (ttf().init() != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw sdlError("SDL_ttf cannot start");
        }
    }
    ~SdlSession() {
        ttf().quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// KeyCode::None stands for a key the game does not use; pollEvents drops those.
KeyCode keyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return KeyCode::None;
    }
}

}  // namespace

// The order of the members sets their lifetimes: they are destroyed from the last to the first, so
// the renderer goes before its window, and both go before the session shuts SDL down.
struct SdlBackend::Impl {
    SdlBackendOptions options;
    SdlSession session;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<SdlAtlas> atlas;
    std::unique_ptr<SdlTextureCache> textures;
    std::unique_ptr<SdlTextCache> texts;
    std::unique_ptr<SdlPainter> painter;
    // Indices into the last frame's commands in painting order, kept as a member so that its
    // memory is reused.
    std::vector<std::uint32_t> order;
    // True from a left press that reached the game until its release; overlayTakes uses it to tell
    // whose drag is going on.
    bool pointerHeld = false;
    // The last pointer position in the game's screen coordinates, needed when a release has to be
    // made up without a mouse event.
    Vector2 pointer;
    bool textInput = false;  // what SDL was last told

    explicit Impl(SdlBackendOptions o) : options(std::move(o)) {
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.windowWidth, options.windowHeight, flags));
        if (!window) throw sdlError("cannot open the window");
        if (!options.softwareRenderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        // Reached with a null renderer either because software drawing was asked for or because
        // the accelerated renderer could not be made.
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) throw sdlError("cannot draw in the window");
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        atlas = std::make_unique<SdlAtlas>(renderer.get());
        textures = std::make_unique<SdlTextureCache>(renderer.get(), *atlas);
        texts = std::make_unique<SdlTextCache>(renderer.get(), *atlas, options.fontPath);
        painter = std::make_unique<SdlPainter>(renderer.get(), *atlas, *textures, *texts);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer.get(), &info) == 0)
            painter->setPreferBlits((info.flags & SDL_RENDERER_SOFTWARE) != 0);
        // SDL starts with text input on; typed text counts only while a field takes it.
        SDL_StopTextInput();
    }

    void syncTextInput() {
        // SDL is called only when the wish changes, not on every frame.
        if (Input::textInputActive() == textInput) return;
        textInput = Input::textInputActive();
        if (textInput)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    ~Impl() {
        // Textures belong to the renderer: free them first.
        painter.reset();
        texts.reset();
        textures.reset();
        atlas.reset();
    }

    SdlViewport viewport() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        return SdlViewport::fit(options.logicalWidth, options.logicalHeight, w, h);
    }

    // Mouse events come in window points; with high-DPI output the renderer has more pixels than that.
    Vector2 toScreen(int x, int y) const {
        // In a window 800 points wide with 1600 pixels of output, x = 100 becomes 200 before the
        // viewport maps it to the game's screen. A zero window size falls back to a scale of 1.
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
        float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
        float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
        return viewport().toScreen(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
    }
};

// The frame rate is read back through impl_ because options has been moved from by then; impl_
// must therefore be initialised before targetFrameRate_.
SdlBackend::SdlBackend(SdlBackendOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))), targetFrameRate_(impl_->options.targetFrameRate) {
    // The game works in the logical size, whatever size the window has; the viewport does the
    // fitting.
    Screen::setSize(impl_->options.logicalWidth, impl_->options.logicalHeight);
}

// Defined here, where Impl is a complete type, as unique_ptr needs for deleting it.
SdlBackend::~SdlBackend() = default;

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(impl_->renderer.get(), &info) == 0 && info.name ? info.name : "unknown";
}

Vector2 SdlBackend::windowToScreen(int x, int y) const { return impl_->toScreen(x, y); }

double SdlBackend::nextFrameTime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The game's Application::setTargetFrameRate wins over the backend's own default.
    const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : targetFrameRate_;
    // A rate of 0 or less gives a period of 0, which makes the wait below end at once.
    const double period = rate > 0 ? 1.0 / rate : 0.0;
    // The first call has no earlier frame to measure from, so it starts the clock and reports one
    // nominal period: 1/60 s at a rate of 60, 1/120 s without a rate.
    if (lastFrameStart_ == 0) {
        lastFrameStart_ = SDL_GetPerformanceCounter();
        return period > 0 ? period : 1.0 / 120.0;
    }
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - lastFrameStart_) / frequency; };
    // Sleep most of the wait, then spin the last millisecond: SDL_Delay may oversleep by about that much.
    for (double left = period - elapsed(); left > 0; left = period - elapsed())
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    // One reading ends this frame and starts the next, so the time between calls is counted once
    // and none is lost; the cap below changes only what is reported.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastFrameStart_) / frequency;
    lastFrameStart_ = now;
    return std::min(dt, kMaxFrameTime);
}

// True keeps the event from the game. The overlay is shown the event first in any case, so for the
// types listed below both may react to it.
bool SdlBackend::overlayTakes(const SDL_Event& e) {
    if (!overlay_) return false;
    bool taken = false;
    Debug::guarded([&] { taken = overlay_->handleEvent(e); });
    if (!taken) return false;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
        case SDL_KEYUP: return false;
        case SDL_MOUSEMOTION:
        // While a press that began in the game is held, its moves and release still go to the
        // game; for a press that began on the overlay pointerHeld is false and the overlay keeps
        // them.
        case SDL_MOUSEBUTTONUP: return !impl_->pointerHeld;
        default: return true;
    }
}

void SdlBackend::pollEvents(Engine& engine) {
    Impl& im = *impl_;
    // Done before the events are read, so that a text field opened or closed since the last poll
    // already decides about the text typed now.
    im.syncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (overlayTakes(e)) continue;
        switch (e.type) {
            case SDL_QUIT: engine.requestQuit(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: engine.requestQuit(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.sendApplicationFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A press the window will never see released must not stay down.
                        if (im.pointerHeld) {
                            im.pointerHeld = false;
                            // The focus event carries no position, so the last known one is used.
                            // With pointerHeld cleared first, a real release arriving later is
                            // ignored and the game sees one release per press.
                            Input::pointerUp(im.pointer);
                        }
                        engine.sendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // minimised_ pairs the calls: a repeated minimise sends no second pause,
                        // and maximising a window that was not minimised sends no resume.
                        if (!minimised_) engine.sendApplicationPause(true);
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) engine.sendApplicationPause(false);
                        minimised_ = false;
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Only the left button acts as the pointer, and a second press without a release
                // between is dropped.
                if (e.button.button == SDL_BUTTON_LEFT && !im.pointerHeld) {
                    im.pointerHeld = true;
                    im.pointer = im.toScreen(e.button.x, e.button.y);
                    Input::pointerDown(im.pointer);
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on whether or not the button is held.
                im.pointer = im.toScreen(e.motion.x, e.motion.y);
                Input::pointerMove(im.pointer);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && im.pointerHeld) {
                    im.pointerHeld = false;
                    im.pointer = im.toScreen(e.button.x, e.button.y);
                    Input::pointerUp(im.pointer);
                }
                break;
            case SDL_KEYDOWN:
                // SDL sends further key-down events while a key is held; the second argument marks
                // those as repeats.
                if (KeyCode k = keyFor(e.key.keysym.sym); k != KeyCode::None) Input::keyDown(k, e.key.repeat != 0);
                break;
            case SDL_TEXTINPUT:
                if (im.textInput) Input::textTyped(e.text.text);
                break;
            case SDL_KEYUP:
                if (KeyCode k = keyFor(e.key.keysym.sym); k != KeyCode::None) Input::keyUp(k);
                break;
            default: break;
        }
    }
}

void SdlBackend::present(Engine& engine) {
    Impl& im = *impl_;
    // The list keeps this frame's commands as its last frame, for screenshots and for what carries over.
    DrawList& list = DrawList::frame();
    // Compared before endFrame, which makes this frame the last one. An empty list never counts as
    // unchanged, because the idle picture is painted from the frame count and has to be painted
    // anew.
    const bool unchanged = !list.commands().empty() && list.sameAsLast();
    list.endFrame();
    // Stored before painting because paintIdle is given this number.
    lastFrameCount_ = engine.time().frameCount;
    // Unused textures are swept at intervals, but at once when the atlas has no room left.
    if (presentedFrames_ % kSweepEvery == 0 || im.textures->atlasFull()) im.textures->sweep();
    // An unchanged frame first tries the cheap repaint. If the painter cannot do that, the full
    // path clears the target again and sorts and paints from the commands, so nothing of the
    // failed attempt remains.
    if (!unchanged || !repaintKept()) {
        sortLastFrame();
        paintLastFrame();
    }
    if (overlay_) {
        // The painter may leave a viewport and a clip rectangle set; both are reset so that the
        // overlay can draw over the whole window.
        SDL_RenderSetViewport(im.renderer.get(), nullptr);
        SDL_RenderSetClipRect(im.renderer.get(), nullptr);
        Debug::guarded([&] { overlay_->draw(im.renderer.get()); });
    }
    SDL_RenderPresent(im.renderer.get());
    ++presentedFrames_;
}

// Returns whether the painter could draw its kept frame again; on false the target has been
// cleared and the caller must paint in full.
bool SdlBackend::repaintKept() {
    Impl& im = *impl_;
    SDL_SetRenderDrawColor(im.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(im.renderer.get());
    return im.painter->repaint(im.viewport());
}

void SdlBackend::sortLastFrame() {
    Impl& im = *impl_;
    const std::vector<DrawCommand>& frame = DrawList::frame().lastFrame();
    // Sorts indices rather than commands, so the commands stay where they are in the last frame.
    im.order.resize(frame.size());
    std::iota(im.order.begin(), im.order.end(), 0u);
    // Producers mostly add in key order already: then the check is all the sorting there is.
    auto byKey = [&](std::uint32_t a, std::uint32_t b) { return frame[a].key < frame[b].key; };
    // The sort is stable, so commands with equal keys keep the order in which they were added:
    // keys 2, 1, 1 give the order 1, 2, 0.
    if (!std::is_sorted(im.order.begin(), im.order.end(), byKey))
        std::stable_sort(im.order.begin(), im.order.end(), byKey);
}

// Needs order to match the last frame. present sorts before it calls this, and a frame that
// skipped the sort was reported the same as the one before, so the older order still fits when
// screenshot comes here.
void SdlBackend::paintLastFrame() {
    Impl& im = *impl_;
    SDL_Renderer* r = im.renderer.get();
    im.painter->setViewport(im.viewport());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const std::vector<DrawCommand>& frame = DrawList::frame().lastFrame();
    if (frame.empty())
        im.painter->paintIdle(lastFrameCount_);
    else
        im.painter->paint(frame, im.order);
}

bool SdlBackend::screenshot(const std::string& path) {
    // Before the first present there is no sorted frame to draw again.
    if (presentedFrames_ == 0) return false;
    Impl& im = *impl_;
    // What a presented frame showed is gone from the back buffer: draw it again, then read it.
    paintLastFrame();
    if (overlay_) {
        SDL_RenderSetViewport(im.renderer.get(), nullptr);
        SDL_RenderSetClipRect(im.renderer.get(), nullptr);
        // redraw instead of draw, so that taking a picture does not advance the overlay by a
        // frame.
        Debug::guarded([&] { overlay_->redraw(im.renderer.get()); });
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(im.renderer.get(), &w, &h);
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(im.renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Debug::logError(std::string("screenshot: cannot read the window: ") + SDL_GetError());
        return false;
    }
    // The surface borrows the memory of pixels instead of copying it, so the vector must live
    // until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::logError(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    const ImageLibrary* image = ImageLibrary::get();
    bool saved = image && image->savePng(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    // Without the image library the reason comes from its loader; with it, from SDL's error text.
    if (!saved) Debug::logError("screenshot: cannot write " + path + ": " + (image ? SDL_GetError() : ImageLibrary::error()));
    return saved;
}

std::unique_ptr<Backend> makeSdlBackend(const SdlBackendOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

// Judges by the environment alone and opens nothing; a variable that is set but empty counts as
// absent.
bool sdlDisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

}  // namespace engine
