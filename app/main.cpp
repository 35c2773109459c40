// rollbound: the game in a window, or headless for tests and autoplay.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WebRequest.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "src/scenes/Scenes.h"

namespace {

std::uint32_t seedFromClock() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(now ^ (now >> 32));
}

int run(const app::Options& options) {
    engine::Random::initState(options.seed ? *options.seed : seedFromClock());
    if (!options.dataDir.empty()) engine::Application::setPersistentDataPath(options.dataDir);
    // A store that cannot be opened stops the start with its reason; it is never replaced by an empty one.
    engine::PlayerPrefs::open((std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.db").string());
    // Read before the first window opens: a broken table stops the start, naming the file.
    engine::TextTable::Entries texts = engine::TextTable::readFile(engine::Texts::defaultFile());

    // Without a display the game runs headless rather than failing.
    const bool windowed = !options.headless && engine::sdlDisplayAvailable();
    std::unique_ptr<engine::Backend> backend;
    if (windowed)
        backend = engine::makeSdlBackend();
    else
        backend = std::make_unique<engine::HeadlessBackend>();
    if (windowed && !engine::Audio::openDevice()) engine::Debug::logWarning("no sound device: playing silently");
    engine::Engine engine(std::move(backend));
    engine.system<engine::TextTable>().assign(std::move(texts));
    game::registerScenes();
    // An unknown name throws std::invalid_argument naming it, which main reports.
    engine::SceneManager::loadScene(options.scene.empty() ? game::startSceneName() : options.scene);
    if (options.autoplay) app::Autoplay::start();
    engine.run(options.frames);
    // The destroy hooks may still write saved state: they run, and what they wrote is saved, before the
    // store closes.
    engine.shutdown();
    engine::PlayerPrefs::save();
    engine::WebRequest::shutdown();
    engine::Audio::closeDevice();
    engine::PlayerPrefs::close();
    if (!options.screenshot.empty() && !engine.backend().screenshot(options.screenshot)) {
        std::fprintf(stderr, "rollbound: no screenshot: the %s backend draws nothing\n", engine.backend().name());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "rollbound: %s\n%s\n", e.what(), app::usage());
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollbound: %s\n", e.what());
        return 1;
    }
}
