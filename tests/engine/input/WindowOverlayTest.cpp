/*
 * Checks how a window overlay shares events and frames with the game. A fake overlay records the
 * events offered to it, takes or leaves them as told, and samples the window before painting its
 * own corner. The event tests push SDL events through the backend and look at Input afterwards;
 * the drawing test looks at pixels, both during a frame and in a saved screenshot. A last test
 * confirms that the headless backend leaves its overlay alone.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/WindowOverlay.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "tests/engine/render/SdlWindowFixture.h"

namespace engine {
namespace {

// Takes what it is told to, and on drawing reads the window's middle pixel to see what lies under it.
class FakeOverlay : public WindowOverlay {
public:
    bool takeAll = false;
    std::vector<Uint32> seen;
    int draws = 0;
    // Stays at -1 until a draw happens with backend set, so a count of 0 proves that the overlay
    // was drawn before any frame was shown.
    std::int64_t presentedWhenDrawn = -1;
    SDL_Color under{};
    const SdlBackend* backend = nullptr;

    bool handleEvent(const SDL_Event& e) override {
        seen.push_back(e.type);
        return takeAll;
    }
    void draw(SDL_Renderer* r) override {
        ++draws;
        if (backend) presentedWhenDrawn = backend->presentedFrames();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        SDL_Rect middle{w / 2, h / 2, 1, 1};
        Uint8 px[4] = {};
        // The pixel has to be read before paintCorner runs, so that it shows only what was there
        // already. One RGBA pixel takes four bytes, hence the pitch of 4.
        SDL_RenderReadPixels(r, &middle, SDL_PIXELFORMAT_RGBA32, px, 4);
        under = {px[0], px[1], px[2], px[3]};
        paintCorner(r);
    }
    // Paints the same corner as draw but keeps its own count, so a test can tell a repeated
    // picture from a new overlay frame.
    void redraw(SDL_Renderer* r) override {
        ++redraws;
        paintCorner(r);
    }
    int redraws = 0;

private:
    static void paintCorner(SDL_Renderer* r) {
        SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
        SDL_Rect corner{0, 0, 20, 20};
        SDL_RenderFillRect(r, &corner);
    }
};

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which one is filled. Button events always use the left button.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

bool hasPointerEvent(PointerEvent::Type type) {
    const auto& events = Input::pointerEvents();
    return std::any_of(events.begin(), events.end(), [type](const PointerEvent& e) { return e.type == type; });
}

class WindowOverlayTest : public testing::SdlWindowFixture {
protected:
    WindowOverlayTest() : SdlWindowFixture(true) {}

    void poll(const SDL_Event& e) {
        Input::beginFrame();
        // SDL_PushEvent wants a pointer to a non-const event and copies what it points at into the
        // queue, so a local copy is enough.
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
        backend->pollEvents(*engine);
    }

    FakeOverlay overlay;
};

// The overlay takes every event here; only what goes on with something the game holds still reaches it.
TEST_F(WindowOverlayTest, EventsTheOverlayTakesDoNotReachInput) {
    backend->setOverlay(&overlay);
    struct Case {
        const char* what;
        bool gameHolds;  // the game holds a press and the Escape key when the event comes
        SDL_Event event;
        std::function<bool()> reachedGame;
        bool reaches;
    };
    // Each case pairs an event with a probe that tells whether the game noticed it. Moves and
    // releases get through when they continue a press the game already holds; otherwise the game
    // would be left with a finger or key that never comes up. Closing the window gets through even
    // though the overlay takes it.
    const Case cases[] = {
        {"press", false, mouse(SDL_MOUSEBUTTONDOWN, 270, 480), [] { return hasPointerEvent(PointerEvent::Type::Down); },
         false},
        {"key press", false, key(SDL_KEYDOWN, SDLK_ESCAPE), [] { return Input::getKeyDown(KeyCode::Escape); }, false},
        {"move with no press", false, mouse(SDL_MOUSEMOTION, 100, 100),
         [this] { return Input::mousePosition() == backend->windowToScreen(100, 100); }, false},
        {"move of the game's press", true, mouse(SDL_MOUSEMOTION, 300, 500),
         [] { return hasPointerEvent(PointerEvent::Type::Move); }, true},
        {"release of the game's press", true, mouse(SDL_MOUSEBUTTONUP, 300, 500),
         [] { return hasPointerEvent(PointerEvent::Type::Up); }, true},
        {"release of the game's key", true, key(SDL_KEYUP, SDLK_ESCAPE),
         [] { return Input::getKeyUp(KeyCode::Escape); }, true},
        {"window close", false, window(SDL_WINDOWEVENT_CLOSE), [this] { return engine->quitRequested(); }, true},
    };
    for (const Case& c : cases) {
        // The overlay must let go first, or the releases and presses that set up the case could be
        // kept from the game. The releases undo what the last case left behind: the moved press,
        // for example, is still down when its case ends.
        overlay.takeAll = false;
        poll(mouse(SDL_MOUSEBUTTONUP, 0, 0));
        poll(key(SDL_KEYUP, SDLK_ESCAPE));
        if (c.gameHolds) {
            poll(mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
            poll(key(SDL_KEYDOWN, SDLK_ESCAPE));
        }
        engine->step(1.0 / 120);  // ends the touches released above
        ASSERT_EQ(Input::touchCount(), c.gameHolds ? 1 : 0) << c.what;
        // The probe must be false before the event, or a true answer afterwards would prove
        // nothing.
        ASSERT_FALSE(c.reachedGame()) << c.what;

        overlay.takeAll = true;
        // The set-up events were seen too, so they are cleared to leave only the event under test.
        overlay.seen.clear();
        poll(c.event);
        EXPECT_EQ(overlay.seen, std::vector<Uint32>{c.event.type}) << c.what << ": the overlay sees it first";
        EXPECT_EQ(c.reachedGame(), c.reaches) << c.what;
    }
}

TEST_F(WindowOverlayTest, EventsTheOverlayLeavesReachInput) {
    backend->setOverlay(&overlay);
    poll(mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    EXPECT_EQ(overlay.seen, std::vector<Uint32>{SDL_MOUSEBUTTONDOWN});
    EXPECT_TRUE(hasPointerEvent(PointerEvent::Type::Down));
}

TEST_F(WindowOverlayTest, DrawsOverTheGamesFrameBeforeItIsShown) {
    overlay.backend = backend;
    backend->setOverlay(&overlay);
    DrawCommand red;
    red.kind = DrawCommand::Kind::Quad;
    // The corners span the whole 1080 by 1920 screen, so the window's middle pixel is sure to lie
    // inside the quad.
    red.corners[0] = {0, 0};
    red.corners[1] = {0, 1920};
    red.corners[2] = {1080, 1920};
    red.corners[3] = {1080, 0};
    red.color = {1, 0, 0, 1};
    DrawList::frame().add(red);
    engine->step(1.0 / 120);
    ASSERT_EQ(overlay.draws, 1);
    EXPECT_EQ(overlay.presentedWhenDrawn, 0) << "drawn before the frame is shown";
    EXPECT_EQ(overlay.under.r, 255) << "the game's frame is there before the overlay draws";
    EXPECT_EQ(overlay.under.g, 0);

    // A screenshot shows what was shown: the game's frame with the overlay's last drawing over it, drawn
    // again without a new frame of the overlay.
    ASSERT_TRUE(backend->screenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded file may have another pixel layout. After the conversion the bytes run red,
    // green, blue, alpha, so index 0 is red and index 1 is green.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* corner = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ(corner[0], 0) << "the overlay's green over the game's red";
    EXPECT_EQ(corner[1], 255);
    // Rows are pitch bytes apart, which may be more than the width times 4, so the row offset uses
    // pitch and only the column offset uses 4.
    const auto* middle = corner + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    EXPECT_EQ(middle[0], 255) << "the game's frame under the overlay";
    SDL_FreeSurface(rgba);
    EXPECT_EQ(overlay.draws, 1) << "no new overlay frame for a screenshot";
    EXPECT_EQ(overlay.redraws, 1);

    // A null overlay takes the current one off, so the next frame leaves the draw count at 1.
    backend->setOverlay(nullptr);
    engine->step(1.0 / 120);
    EXPECT_EQ(overlay.draws, 1);
}

TEST(WindowOverlayHeadless, AcceptsAnOverlayAndNeverCallsIt) {
    auto owned = std::make_unique<HeadlessBackend>();
    // The engine takes over ownership of the backend, so this plain pointer is kept to reach it
    // and is valid only while the engine lives.
    HeadlessBackend* headless = owned.get();
    Engine engine(std::move(owned));
    FakeOverlay overlay;
    headless->setOverlay(&overlay);
    // Gives the frames some input to handle, so an overlay that was being called would have had an
    // event to see.
    Input::pointerDown({10, 10});
    engine.run(3);
    EXPECT_TRUE(overlay.seen.empty());
    EXPECT_EQ(overlay.draws, 0);
    EXPECT_EQ(engine.time().frameCount, 3);
}

}  // namespace
}  // namespace engine
