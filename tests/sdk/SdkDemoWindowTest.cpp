// The demo screen in a hidden window: the GUI is laid out on the logical screen and drawn through the
// window's fit of it, and a screenshot shows it over the game's frame.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/Screen.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/sdk/demo/HalvexSDKDemo.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

class SdkDemoWindowTest : public SdkFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::SdlBackendOptions options;
        options.hidden = true;
        options.targetFrameRate = 0;
        options.softwareRenderer = true;
        engine_.reset();
        try {
            auto owned = std::make_unique<engine::SdlBackend>(options);
            window = owned.get();
            engine_ = std::make_unique<engine::Engine>(std::move(owned));
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "SDL cannot open a window here: " << e.what();
        }
        shot = std::filesystem::temp_directory_path() / ("rollbound-demo-" + std::to_string(::getpid()) + ".png");
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine_->step(kFrame);
    }
    // The screenshot's pixel at a point of the logical screen (the window is half its size).
    SDL_Color pixel(SDL_Surface* rgba, float x, float y) {
        const int px = static_cast<int>(x * rgba->w / engine::Screen::width());
        const int py = static_cast<int>(y * rgba->h / engine::Screen::height());
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch + px * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    engine::SdlBackend* window = nullptr;
    std::filesystem::path shot;

    void TearDown() override { std::remove(shot.string().c_str()); }
};

bool isButton(SDL_Color c) { return c.b > c.r + 40 && c.b > 90; }

TEST_F(SdkDemoWindowTest, ButtonsStandOnTheLogicalScreenAndShowInTheScreenshot) {
    // The fixture's own stepping reads a headless backend: this window steps its engine itself.
    engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>()->configText = std::string(kConfig);
    run(1);
    auto* demo = engine::GameObject::create("HalvexSDKDemo")->addComponent<HalvexSDKDemo>();
    run(4);
    ASSERT_TRUE(window->screenshot(shot.string()));
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    // The first row: half the screen wide from the left edge, at its row's top on the logical screen.
    const float y = static_cast<float>(demo->rowTop(0) + demo->buttonHeight / 2);
    const float w = static_cast<float>(engine::Screen::width());
    EXPECT_TRUE(isButton(pixel(rgba, w * 0.04f, y))) << "a button in the left half, clear of its centred label";
    EXPECT_FALSE(isButton(pixel(rgba, w * 0.75f, y))) << "nothing in the right half";
    EXPECT_FALSE(isButton(pixel(rgba, w * 0.25f, static_cast<float>(engine::Screen::height()) / 8)))
        << "the log over the top quarter";
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace game::testing
