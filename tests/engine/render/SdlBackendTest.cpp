/*
 * Runs the SDL backend for real: commands go into the draw list, a step of the engine draws and
 * presents them, and a screenshot is read back so that single pixels can be probed. Input takes
 * the opposite way, from SDL's event queue through pollEvents to the engine's input state and
 * behaviours. The window is 540 x 960 for a logical screen of 1080 x 1920 with y upwards, so
 * positions are halved and flipped on the way. Frame timing, GPU text against software text, and
 * the search for a display are checked as well.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "tests/engine/render/SdlWindowFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// What a frame looked like, read back from a screenshot.
class Picture {
public:
    // A file that can't be read leaves the surface null. Check loaded() before anything else,
    // since the other methods use the surface unchecked.
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The destructor frees the surface, so a copy would free it twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // At a logical screen point (origin bottom left, 1080 x 1920 shown at half size).
    SDL_Color at(float x, float y) const {
        // (100, 1800) becomes window pixel (50, 60). y has to be above 0: exactly 0 would give row
        // 960, one past the last.
        int px = static_cast<int>(x / 2), py = static_cast<int>((1920 - y) / 2);
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch + px * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Steps of 2 logical units visit each window pixel once, and the far edges are left out: 600
    // to 1000 by 150 to 250 is 200 * 50 pixels. All three channels must exceed 200, so yellow or
    // the dim edges of letters don't count.
    int countBright(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2) {
                SDL_Color c = at(x, y);
                n += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
            }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Allows 8 steps per channel for rounding and blending, and ignores alpha.
bool near(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
}
std::string show(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Corners go from the lower left to the upper left, upper right and lower right, with y upwards.
// Without a key the command gets the default one.
DrawCommand quad(Rect r, Color color, DrawKey key = {}) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.key = key;
    c.corners[0] = {r.x, r.y};
    c.corners[1] = {r.x, r.y + r.height};
    c.corners[2] = {r.x + r.width, r.y + r.height};
    c.corners[3] = {r.x + r.width, r.y};
    c.color = color;
    return c;
}

class SdlBackendTest : public testing::SdlWindowFixture {};

TEST_F(SdlBackendTest, DrawsSortedCommandsAndWritesThemAsPng) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_TRUE(DrawList::enabled());
    // There is no frame to save before the first step, and the call reports that by returning
    // false.
    EXPECT_FALSE(backend->screenshot(shot)) << "nothing presented yet";

    DrawList& list = DrawList::frame();
    // Added out of order on purpose: keys, not insertion, decide what lies on top.
    list.add(quad({600, 1400, 200, 200}, Color::green(), {1, 0, 0, 0}));  // a canvas: over the world
    // The first number of a key outweighs the third: the green square with 1 in front lies over
    // the red one that has 2 in third place.
    list.add(quad({0, 0, 540, 1920}, Color::blue(), {0, 0, 1, 0}));
    list.add(quad({300, 900, 480, 400}, Color::red(), {0, 0, 0, 0}));  // under blue where they overlap
    list.add(quad({500, 1300, 400, 400}, Color::red(), {0, 0, 2, 0}));  // under the canvas square
    // An empty clip hides what it holds; SDL itself would take an empty rectangle as no clip at all.
    DrawCommand emptyClip;
    emptyClip.kind = DrawCommand::Kind::PushClip;
    emptyClip.key = {0, 0, 3, 0};
    emptyClip.clip = {100, 100, 0, 0};
    // The push, the quad it holds and the pop all have the same key, so commands with equal keys
    // must stay in the order they were added. If sorting mixed them, the clip would close too
    // early or take in other quads.
    list.add(emptyClip);
    list.add(quad({0, 0, 1080, 300}, Color::yellow(), {0, 0, 3, 0}));
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    pop.key = {0, 0, 3, 0};
    list.add(pop);
    DrawCommand clip = emptyClip;
    clip.clip = {700, 400, 100, 100};
    clip.key = {0, 0, 4, 0};
    list.add(clip);
    // Covers the whole screen in magenta, so every earlier quad would vanish if the clip failed.
    // It shows from 700 to 800 by 400 to 500 and nowhere else.
    list.add(quad({0, 0, 1080, 1920}, {1, 0, 1, 1}, {0, 0, 4, 0}));
    pop.key = {0, 0, 4, 0};
    list.add(pop);
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.key = {0, 0, 5, 0};
    text.label = "Rollbound";
    text.fontSize = 80;
    text.color = Color::white();
    // Both corners at one point give the text a place instead of a box; the area counted for
    // bright pixels below is centred on it.
    text.corners[0] = text.corners[2] = {800, 200};
    list.add(text);
    DrawCommand line;
    line.kind = DrawCommand::Kind::Line;
    line.key = {0, 0, 5, 0};
    line.corners[0] = {600, 700};
    line.corners[1] = {1000, 700};
    // Reaches 10 to either side of y = 700, so the probe at 740 is clear of it.
    line.lineWidth = 20;
    line.color = Color::white();
    list.add(line);

    engine->step(1.0 / 120);
    EXPECT_TRUE(DrawList::frame().commands().empty()) << "the list is cleared once drawn";
    ASSERT_TRUE(backend->screenshot(shot));

    Picture p(shot);
    ASSERT_TRUE(p.loaded()) << IMG_GetError();
    EXPECT_EQ(p.width(), 540);
    EXPECT_EQ(p.height(), 960);
    struct Probe {
        Vector2 at;
        int r, g, b;
        const char* what;
    };
    // Each probe sits where one rule decides the colour. At (400, 1000) red and blue overlap and
    // the higher key wins, while at (700, 1000) blue has ended at 540 and red shows.
    const Probe probes[] = {
        {{100, 1800}, 0, 0, 255, "blue half"},
        {{400, 1000}, 0, 0, 255, "blue over red"},
        {{700, 1000}, 255, 0, 0, "red beside blue"},
        {{700, 1500}, 0, 255, 0, "the canvas over the world"},
        {{850, 1350}, 255, 0, 0, "red beyond the canvas square"},
        {{750, 450}, 255, 0, 255, "inside the clip"},
        {{900, 450}, 0, 0, 0, "outside the clip"},
        {{700, 150}, 0, 0, 0, "hidden by the empty clip"},
        {{800, 700}, 255, 255, 255, "the line"},
        {{800, 740}, 0, 0, 0, "beside the line"},
    };
    for (const Probe& probe : probes) {
        SDL_Color c = p.at(probe.at.x, probe.at.y);
        EXPECT_TRUE(near(c, probe.r, probe.g, probe.b)) << probe.what << ": " << show(c);
    }
    EXPECT_GT(p.countBright(600, 150, 1000, 250), 50) << "the text is there";
    // Guards against text drawn too high or too large, which the count above would still accept.
    EXPECT_EQ(p.countBright(600, 300, 1000, 400), 0) << "and not elsewhere";
}

TEST_F(SdlBackendTest, PlaceholderShapesAndTheIdleFrame) {
    DrawCommand box = quad({100, 100, 400, 300}, {0.9f, 0.9f, 0.2f, 1});
    box.label = "Hero";
    DrawList::frame().add(box);
    DrawCommand ring = quad({600, 100, 400, 400}, {0.2f, 0.8f, 0.3f, 1});
    ring.ellipse = true;
    DrawList::frame().add(ring);
    engine->step(1.0 / 120);
    ASSERT_TRUE(backend->screenshot(shot));
    {
        Picture p(shot);
        ASSERT_TRUE(p.loaded());
        // 0.9 * 255 is about 230 and 0.2 * 255 is 51. The point lies 20 units in from the corner,
        // past the outline.
        EXPECT_TRUE(near(p.at(120, 120), 230, 230, 51)) << show(p.at(120, 120));
        // On the left edge itself, where the outline has a little over half the fill's brightness.
        SDL_Color edge = p.at(100, 250);
        EXPECT_TRUE(near(edge, 124, 124, 28)) << "outlined in a darker shade: " << show(edge);
        EXPECT_TRUE(near(p.at(800, 300), 51, 204, 76)) << "ellipse centre";
        // The ellipse has a radius of 200 around (800, 300). This point is 190 away in both
        // directions, about 269 in all, so it is inside the quad but outside the ellipse.
        EXPECT_TRUE(near(p.at(610, 110), 0, 0, 0)) << "the ellipse leaves the quad's corners";
    }

    // A frame that draws nothing shows that the loop runs.
    engine->step(1.0 / 120);
    ASSERT_TRUE(backend->screenshot(shot));
    Picture idle(shot);
    ASSERT_TRUE(idle.loaded());
    // No commands were added for this step, so the background and the title come from the backend
    // itself.
    EXPECT_FALSE(near(idle.at(540, 1900), 0, 0, 0)) << "a background";
    EXPECT_GT(idle.countBright(200, 1100, 900, 1300), 50) << "the title";
    EXPECT_FALSE(backend->screenshot("/nonexistent-dir/x.png")) << "an unwritable path fails plainly";
}

// Keeps both kinds of callback in one list, so that their order relative to each other can be
// checked too.
class FocusRecorder : public Behaviour {
public:
    std::vector<std::string> seen;
    void onApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

// Goes through SDL's own queue, so pollEvents receives it like a real event. SDL copies the event,
// so the local one may go away.
void push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST_F(SdlBackendTest, MouseKeysAndWindowEventsReachTheEngine) {
    auto* rec = GameObject::create("rec")->addComponent<FocusRecorder>();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Window pixels count from the top left: x doubles to 108, and y becomes 1920 - 2 * 96 = 1728.
    down.button.x = 54;
    down.button.y = 96;
    push(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    backend->pollEvents(*engine);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(Input::pointerEvents()[0].position, Vector2(108, 1728)) << "logical pixels, origin bottom left";
    EXPECT_TRUE(Input::backKeyDown());
    // Finishes the frame of the press; the next poll must then report the release alone.
    engine->step(1.0 / 120);

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 540;
    up.button.y = 960;
    push(up);
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Sent twice on purpose: the second minimise must not pause the game again, so "pause" is
    // expected once.
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    backend->pollEvents(*engine);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    // The far corner of the window, (540, 960), maps to x = 1080 and y = 0.
    EXPECT_EQ(Input::pointerEvents()[0].position, Vector2(1080, 0));
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
    // Losing focus or being minimised must not end the game; closing the window, below, does.
    EXPECT_FALSE(engine->quitRequested());

    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    backend->pollEvents(*engine);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(SdlBackendTest, FrameTimeIsRealTimeAtTheTargetRateAndCapped) {
    backend->setTargetFrameRate(50);
    // The first result depends on how long the setup took, so it is thrown away; the call sets the
    // point from which the next frame is measured.
    backend->nextFrameTime();
    for (int i = 0; i < 3; ++i) {
        double dt = backend->nextFrameTime();
        // Half a millisecond of slack below 20 ms, for the clock's and the wait's rounding.
        EXPECT_GE(dt, 0.0195) << "waits out the 20 ms frame";
        EXPECT_LT(dt, 0.06) << "and not much more, even on a busy machine";
    }
    // 250 ms is well beyond the cap, so the result must be exactly 0.1, not the time that passed.
    SDL_Delay(250);
    EXPECT_DOUBLE_EQ(backend->nextFrameTime(), 0.1) << "a long stall counts as 0.1 s";
}

// One frame of texts drawn in a window of its own on SDL's offscreen driver, which has an OpenGL renderer
// where the machine has one. Returns the screenshot's path, or an empty one when no such window opens.
std::string shootOffscreen(bool software, const std::vector<DrawCommand>& commands, std::string& renderer) {
    // SDL picks its video driver when video starts, so the hint must be set before the backend is
    // made. The override priority lets it win over an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string path;
    try {
        SdlBackendOptions options;
        options.hidden = true;
        options.targetFrameRate = 0;
        options.softwareRenderer = software;
        auto owned = std::make_unique<SdlBackend>(options);
        // The engine takes ownership below, so a plain pointer is kept for the renderer's name and
        // the screenshot. It is valid as long as the engine is, to the end of this block.
        SdlBackend* backend = owned.get();
        Engine engine(std::move(owned));
        renderer = backend->rendererName();
        for (const DrawCommand& c : commands) DrawList::frame().add(c);
        engine.step(1.0 / 120);
        // The process ID keeps parallel runs apart, and the ending keeps the two renderers'
        // pictures apart.
        path = (std::filesystem::temp_directory_path() / ("rollbound-text-" + std::to_string(::getpid()) +
                                                          (software ? "-sw.png" : "-gl.png")))
                   .string();
        if (!backend->screenshot(path)) path.clear();
    } catch (const std::runtime_error& e) {
        // With no window there is no renderer name, so the reason goes out in its place and ends
        // up in the caller's message.
        renderer = e.what();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return path;
}

// Text at its own size lands texel for texel on the window's pixels whichever renderer draws it, even
// where the layout puts it on half pixels (as centring does): the GPU renderer once sampled there between
// texels and doubled or dropped columns, leaving grey marks inside words.
TEST(SdlTextTest, TextOnHalfPixelsLooksTheSameOnTheGpuAsInSoftware) {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver keeps allocations past its unloading, which the leak checker would pin on us.
    GTEST_SKIP() << "the GPU driver runs outside the sanitizer's reach; the plain build runs this";
#endif
    const char* const kOneLine = "Roll the die, gather heroes, win the board";  // wider than an atlas picture
    const char* const kShort = "gather heroes";                                  // inside the atlas
    // The backdrop has the default key and the texts have 1 in third place, so they lie over it.
    // It is far too dark to be counted as bright.
    std::vector<DrawCommand> commands{quad({0, 0, 1080, 1920}, {0.08f, 0.1f, 0.16f, 1})};
    struct Row {
        const char* text;
        float x, y;  // top left, in logical pixels: odd numbers are half window pixels
        int alignment;
    };
    // 101 and 1601 fall on window pixel 50.5 from the left and 159.5 from the top, while 100 and
    // 1400 fall on whole pixels 50 and 260. Both cases have to match.
    const Row rows[] = {
        {kOneLine, 101, 1601, 0}, {kOneLine, 100, 1400, 0}, {kShort, 301, 1201, 0},
        {kShort, 300, 1000, 0},   {kOneLine, 541, 801, 4},
    };
    for (const Row& r : rows) {
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.key = {0, 0, 1, 0};
        t.label = r.text;
        t.fontSize = 36;
        t.alignment = r.alignment;
        t.color = Color::white();
        t.corners[0] = t.corners[2] = {r.x, r.y};
        commands.push_back(t);
    }

    std::string gpuName, softwareName;
    const std::string gpuShot = shootOffscreen(false, commands, gpuName);
    // If the offscreen driver offers nothing but software, the test would compare that renderer
    // with itself, so it is skipped.
    if (gpuShot.empty() || gpuName == "software")
        GTEST_SKIP() << "no GPU renderer on the offscreen driver here: " << gpuName;
    const std::string softwareShot = shootOffscreen(true, commands, softwareName);
    ASSERT_FALSE(softwareShot.empty()) << softwareName;
    ASSERT_EQ(softwareName, "software");
    Picture gpu(gpuShot), soft(softwareShot);
    // The pictures are in memory by now, so the files go before an assertion can leave the test
    // early.
    std::remove(gpuShot.c_str());
    std::remove(softwareShot.c_str());
    ASSERT_TRUE(gpu.loaded() && soft.loaded()) << IMG_GetError();

    int differing = 0, bright = 0;
    std::string first;
    // Odd coordinates aim at the middle of window pixels, and steps of 2 visit each of the 540 x
    // 960 once: x = 1 gives column 0 and x = 1079 gives column 539.
    for (float y = 1; y < 1920; y += 2)
        for (float x = 1; x < 1080; x += 2) {
            const SDL_Color g = gpu.at(x, y), s = soft.at(x, y);
            bright += s.r > 200 ? 1 : 0;
            if (near(g, s.r, s.g, s.b)) continue;
            if (++differing <= 5)
                first += " at (" + std::to_string(static_cast<int>(x / 2)) + ", " +
                         std::to_string(static_cast<int>((1920 - y) / 2)) + "): " + show(g) + " vs " + show(s);
        }
    // Two empty pictures would agree perfectly, so the software one must show at least some text:
    // on average 100 bright pixels for each of the five.
    EXPECT_GT(bright, 5 * 100) << "the texts are drawn";
    EXPECT_EQ(differing, 0) << gpuName << " differs from software" << first;
}

TEST(SdlDisplayTest, AvailableWhenADisplayOrDriverIsNamed) {
    struct Saved {
        const char* name;
        // A copy, because the text getenv points to may not outlast the changes to the environment
        // below.
        std::string value;
        bool had;
    };
    std::vector<Saved> saved;
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(n);
        // A string can't be built from a null pointer, so an unset variable is stored as empty,
        // and had tells it from one that was set but empty.
        saved.push_back({n, v ? v : "", v != nullptr});
        unsetenv(n);
    }
    // All three are unset by now, so in the loop below each variable has to be enough on its own.
    EXPECT_FALSE(sdlDisplayAvailable());
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        setenv(n, "x", 1);
        EXPECT_TRUE(sdlDisplayAvailable()) << n;
        // A variable that is set but empty counts as not set.
        setenv(n, "", 1);
        EXPECT_FALSE(sdlDisplayAvailable()) << n << " empty";
        unsetenv(n);
    }
    // The loop above leaves all three unset, so just those that existed before need to be put
    // back, or later tests would miss their display.
    for (const Saved& s : saved)
        if (s.had) setenv(s.name, s.value.c_str(), 1);
}

}  // namespace
}  // namespace engine
