// Stage pictures: the first line is a picture id, the rest the bytes kept for it in the data folder's
// picture cache (what a download leaves there). An id that is no safe file name is refused; bytes that do
// not decode as a picture fall back to the shipped one and are dropped from the cache. The same decode
// reads a download, so its bytes are tried straight as well.
#include <cstdlib>
#include <filesystem>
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    setenv("ROLLBOUND_ASSETS", ROLLBOUND_SOURCE_DIR "/assets", 0);
    const auto dataDir = std::filesystem::temp_directory_path() / ("rollbound-fuzz-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Application::setPersistentDataPath(dataDir.string());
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
    if (game::BackgroundImageLoader::isSafeId(name)) {
        engine::FileSystem::createDirectory(game::BackgroundImageLoader::kImageFolder);
        engine::FileSystem::writeAllBytes(game::BackgroundImageLoader::shortPath(name), bytes);
    }
    loader->load(name);
    if (game::BackgroundImageLoader::isSafeId(name)) engine::FileSystem::deleteFile(game::BackgroundImageLoader::shortPath(name));
    world->step(kFrame);
    return 0;
}
