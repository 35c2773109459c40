// rollbound: the game in a window, or headless for tests and autoplay.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "app/QuitSignals.h"
#include "app/SaveReport.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveJournal.h"
#include "src/scenes/Scenes.h"
#include "src/startup/AssetCheck.h"

namespace {

std::uint32_t seedFromClock() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(now ^ (now >> 32));
}

void note(const std::string& line) { std::fprintf(stderr, "rollbound: %s\n", line.c_str()); }

// Scenes are registered in a world: a bare headless one answers which exist, before the run makes anything.
std::vector<std::string> sceneNames() {
    engine::Engine probe(std::make_unique<engine::HeadlessBackend>());
    game::registerScenes();
    return engine::SceneManager::registeredNames();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

void checkScene(const std::string& scene) {
    if (scene.empty()) return;
    const std::vector<std::string> names = sceneNames();
    if (std::find(names.begin(), names.end(), scene) != names.end()) return;
    throw app::UsageError("unknown scene \"" + scene + "\"; the scenes are " + joined(names));
}

// The README's scene table is held to this same list by a test.
void printScenes() {
    std::string line = "scenes for --scene:";
    for (const std::string& name : sceneNames()) {
        if (line.size() + name.size() + 2 > 110) {
            std::printf("%s\n", line.c_str());
            line = " ";
        }
        line += " " + name;
    }
    std::printf("%s\n", line.c_str());
}

// Found now rather than after the whole run.
void checkScreenshot(const std::string& file, bool windowed, bool headlessAsked) {
    if (file.empty()) return;
    if (!windowed)
        throw app::UsageError("--screenshot needs a window" +
                              std::string(headlessAsked ? ", and --headless has none" : ", and no display was found"));
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::absolute(file, error);
    const fs::path folder = target.parent_path();
    if (error || fs::is_directory(target, error))
        throw app::UsageError("--screenshot " + file + " is a folder, not a file to write");
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0)
        throw app::UsageError("--screenshot " + file + " cannot be written: the folder " + folder.string() +
                              (fs::exists(folder, error) ? " is not writable" : " does not exist"));
}

// As for --screenshot: a journal that cannot be written is a usage error, found before the store opens.
void checkSaveJournal(const std::string& file) {
    if (file.empty()) return;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::absolute(file, error);
    if (error || fs::is_directory(target, error))
        throw app::UsageError("--save-journal " + file + " is a folder, not a file to write");
    const fs::path folder = target.parent_path();
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0)
        throw app::UsageError("--save-journal " + file + " cannot be written: the folder " + folder.string() +
                              (fs::exists(folder, error) ? " is not writable" : " does not exist"));
}

// The terminal gets what goes wrong; ROLLBOUND_LOG=all adds every line of what goes right (the SDK's and the
// store's chatter).
void chooseLogLevel() {
    const char* level = std::getenv("ROLLBOUND_LOG");
    const std::string value = level ? level : "";
    if (value.empty() || value == "warnings") engine::Debug::setStderrLevel(engine::LogType::Warning);
    else if (value == "all") engine::Debug::setStderrLevel(engine::LogType::Log);
    else throw app::UsageError("ROLLBOUND_LOG is \"all\" or \"warnings\", not \"" + value + "\"");
}

int run(app::Options options) {
    chooseLogLevel();
    app::installQuitSignals();
    // Missing assets stop the start here, naming where they were looked for.
    engine::Resources::assetsRoot();
    checkScene(options.scene);

    const bool windowed = !options.headless && engine::sdlDisplayAvailable();
    checkScreenshot(options.screenshot, windowed, options.headless);
    checkSaveJournal(options.saveJournal);
    if (!windowed && !options.headless) {
        note("no display found: playing headless with --autoplay (--headless runs without it)");
        options.autoplay = true;
    }

    // Read meanwhile; taken, and a broken table refused, where the start needs it.
    auto textsAhead = game::AssetCheck::readTextsAhead();
    engine::Random::initState(options.seed ? *options.seed : seedFromClock());
    if (!options.dataDir.empty()) engine::Application::setPersistentDataPath(options.dataDir);
    // A store that cannot be opened stops the start with its reason; it is never replaced by an empty one.
    engine::PlayerPrefs::open((std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.db").string());
    if (!options.saveJournal.empty())
        engine::PlayerPrefs::setJournal(std::make_unique<engine::SaveJournal>(options.saveJournal));
    // Read before the first window opens: a broken table stops the start, naming the file.
    engine::TextTable::Entries texts = game::AssetCheck::readTexts(textsAhead);
    app::reportSaveFailuresToThePlayer();
    if (!windowed && !options.autoplay && options.frames == 0)
        note("running headless until stopped: press Ctrl+C or send SIGTERM (--frames N or --autoplay end by themselves)");

    int code = 0;
    {
        std::unique_ptr<engine::Backend> backend;
        if (windowed)
            backend = engine::makeSdlBackend();
        else
            backend = std::make_unique<engine::HeadlessBackend>();
        if (windowed && !engine::Audio::openDevice()) engine::Debug::logWarning("no sound device: playing silently");
        auto* window = dynamic_cast<engine::SdlBackend*>(backend.get());
        engine::Engine engine(std::move(backend));
        engine.system<engine::TextTable>().assign(std::move(texts));
        // A damaged asset file stops the start here, naming the file and the fault.
        game::AssetCheck::run();
        game::registerScenes();
        app::requestQuitIfSignalled();
        game::openNamedScene(options.scene.empty() ? game::startSceneName() : options.scene);
        if (options.autoplay) app::Autoplay::start({}, true);
        engine.run(options.frames);
        // A failed write has been logged by the backend; only a run that drew nothing needs a word here.
        if (window && !options.screenshot.empty() && !window->screenshot(options.screenshot)) {
            if (window->presentedFrames() == 0) note("no screenshot: the run ended before its first frame");
            code = 1;
        }
        // The destroy hooks may still write saved state: they run before the last save.
        engine.shutdown();
        engine::WebRequest::shutdown();
        engine::Audio::closeDevice();
    }
    const int saved = app::saveAndCloseStore();
    return code != 0 ? code : saved;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const app::Options options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::printf("%s\n%s\n", app::usage(), app::help());
            printScenes();
            return 0;
        }
        return run(options);
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "rollbound: %s\n%s\n", e.what(), app::usage());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollbound: %s\n", e.what());
        return 1;
    }
}
