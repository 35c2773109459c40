#pragma once
// A headless world with the SDK facade on its object, the data folder in a fresh temporary directory
// (the native store writes its file there), and the log's errors collected.
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/platform/native/NativeRuntime.h"
#include "engine/testing/EngineFixture.h"
#include "src/sdk/bridge/HalvexSDK.h"

namespace game::testing {

class SdkFixture : public engine::testing::EngineFixture {
protected:
    static constexpr const char* kConfig = R"({"appId":"rollbound-test","appKey":"k-123456"})";

    SdkFixture() {
        previousDataPath_ = engine::Application::persistentDataPath();
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("rollbound-sdk-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()));
        std::filesystem::create_directories(dataDir_);
        engine::Application::setPersistentDataPath(dataDir_.string());
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.emplace_back(line);
            lines.emplace_back(line);
        });
    }
    ~SdkFixture() override {
        engine::Debug::setSink({});
        engine_.reset();
        engine::Application::setPersistentDataPath(previousDataPath_);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // The facade on its object, started with the configuration text (the search is skipped when given).
    HalvexSDK* startSdk(std::optional<std::string> config = std::string(kConfig)) {
        auto* sdk = engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>();
        sdk->configText = std::move(config);
        step();
        return sdk;
    }
    // A new world in place of the old one, as a restart of the program.
    void restart() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
    }

    engine::native::NativeRuntime& runtime() { return engine::native::NativeRuntime::current(); }
    engine::native::HalvexNativeSdk& native() { return runtime().halvexSdk(); }
    // The SDK class's calls, described: "method(arg, ...)".
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& call : runtime().journalOf(engine::native::HalvexNativeSdk::kClassName)) out.push_back(call.describe());
        return out;
    }

    std::vector<std::string> errors;
    std::vector<std::string> lines;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dataDir_;
    std::string previousDataPath_;
};

}  // namespace game::testing
