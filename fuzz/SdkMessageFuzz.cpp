// Messages of the native SDK: the first line names the message, the rest is its text. Any text reaches its
// target as a record, as an absent record, or is dropped with one error line; a message that is not one of
// the receiver's is refused. Nothing escapes as an exception: one logged at the receiver's boundary is a
// finding.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/native/NativeRuntime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "fuzz/FuzzInput.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/sdk/callback/HalvexSDKCallback.h"

namespace {

constexpr double kFrame = 1.0 / 120.0;
// One world for the whole run (a fresh one per input costs too much), never destroyed: at exit the
// process-wide handle table it would release into is already gone.
engine::Engine* world = nullptr;

void step() { world->step(kFrame); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The sink still sees every line; only the printing, which costs more than the message, is off.
    fuzz::quietLog();
    engine::Debug::setSink([](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Exception) {
            fprintf(stderr, "exception at the receiver: %.*s\n", static_cast<int>(line.size()), line.data());
            std::abort();
        }
    });
    static const auto dataDir =
        std::filesystem::temp_directory_path() / ("rollbound-fuzz-sdk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    });
    engine::Application::setPersistentDataPath(dataDir.string());
    engine::PlayerPrefs::openInMemory();
    engine::Clock::setNow(engine::DateTime(2026, 6, 1, 10, 0, 0));
    world = new engine::Engine(std::make_unique<engine::HeadlessBackend>(kFrame));
    auto* sdk = engine::GameObject::create("HalvexSDK")->addComponent<game::HalvexSDK>();
    sdk->configText = R"({"appId":"rollbound-fuzz","appKey":"k-123456"})";
    for (int i = 0; i < 10; ++i) step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [method, payload] = fuzz::firstLine(fuzz::text(data, size));
    if (auto* receiver = game::HalvexSDKCallback::instance()) receiver->receiveNativeMessage(method, std::string(payload));
    // The queued half runs in the frame after the one that hands it over.
    step();
    step();
    return 0;
}
