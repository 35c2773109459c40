// Stage pictures: the first line is a picture id, the rest the bytes kept for it in the data folder's
// picture cache (what a download leaves there). An id that is no safe file name is refused; bytes that do
// not decode as a picture fall back to the shipped one and are dropped from the cache. The same decode
// reads a download, so its bytes are tried straight as well.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "fuzz/FuzzInput.h"
#include "src/battle/core/BackgroundImageLoader.h"

namespace {

constexpr double kFrame = 1.0 / 120.0;
// One world for the whole run, never destroyed: at exit the process-wide handle table it would release
// into is already gone.
engine::Engine* world = nullptr;
game::BackgroundImageLoader* loader = nullptr;
std::filesystem::path dataDir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    setenv("ROLLBOUND_ASSETS", ROLLBOUND_SOURCE_DIR "/assets", 0);
    // In memory where there is such a folder, made once, not on each execution.
    std::error_code error;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", error);
    dataDir = (inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
              ("rollbound-fuzz-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    });
    engine::Application::setPersistentDataPath(dataDir.string());
    engine::FileSystem::createDirectory(game::BackgroundImageLoader::kImageFolder);
    engine::PlayerPrefs::openInMemory();
    world = new engine::Engine(std::make_unique<engine::HeadlessBackend>(kFrame));
    engine::GameObject* go = engine::GameObject::createUi("Picture");
    loader = go->addComponent<game::BackgroundImageLoader>();
    loader->image = go->addComponent<engine::Image>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [id, body] = fuzz::firstLine(fuzz::text(data, size));
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    engine::Texture texture;
    if (texture.loadImage(bytes) && (texture.width() < 1 || texture.height() < 1)) std::abort();
    const std::string name(id);
    // The kept file is laid down and taken away plainly: the data folder's own durable writes and checked
    // paths are another target's business and would cost most of this one's time.
    const bool kept = game::BackgroundImageLoader::isSafeId(name);
    const auto file = dataDir / game::BackgroundImageLoader::shortPath(name);
    if (kept) std::ofstream(file, std::ios::binary).write(body.data(), static_cast<std::streamsize>(body.size()));
    loader->load(name);
    std::error_code error;
    if (kept) std::filesystem::remove(file, error);
    world->step(kFrame);
    return 0;
}
