#include "src/sdk/bridge/HalvexSDKConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/platform/Debug.h"
#include "engine/resources/Resources.h"
#include "src/core/services/GameServices.h"
#include "src/sdk/bridge/MaskedJson.h"
#include "src/sdk/bridge/SdkRecords.h"

namespace game {
namespace {

struct ConfigCallbackSlot {
    HalvexSDKConfig::Callback callback;
};

std::string trimmed(const std::string& s) {
    auto first = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    return first < last ? std::string(first, last) : std::string();
}

// One request for a raw file: its text, or nothing when it cannot be read.
std::optional<std::string> request(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

std::string HalvexSDKConfig::streamingAssetsPath() { return (engine::Resources::assetsRoot() / "streaming").string(); }

void HalvexSDKConfig::GetConfig(engine::Behaviour& host, Callback configCallback) {
    GameServices::current().get<ConfigCallbackSlot>().callback = std::move(configCallback);
    host.startRoutine(ReadStreamAssetsFile({configFileNames.begin(), configFileNames.end()}, &RunAfterReadFile));
}

engine::Routine HalvexSDKConfig::ReadStreamAssetsFile(std::vector<std::string> fileNames, Callback fileContent) {
    co_await engine::nextFrame();
    std::optional<std::string> taken;
    for (const std::string& name : fileNames) {
        const std::string path = streamingAssetsPath() + "/" + name;
        engine::Debug::log("HalvexSDK config: trying " + path);
        std::optional<std::string> body = request(path);
        co_await engine::nextFrame();
        if (!body) continue;
        std::string text = trimmed(*body);
        for (std::size_t at = text.find(kReplacedText); at != std::string::npos; at = text.find(kReplacedText, at))
            text.replace(at, std::string_view(kReplacedText).size(), kSdkDefaultText);
        const bool rejected = text.starts_with(kRejectPrefix) || text.ends_with(kRejectSuffix);
        if (!rejected) {
            taken = text;
            break;
        }
    }
    if (!taken || trimmed(*taken).empty()) {
        engine::Debug::logError("HalvexSDK config: no configuration file found");
        co_return;
    }
    engine::Debug::log("HalvexSDK config: read " + MaskedJson::writeText(*taken));
    if (fileContent) fileContent(*taken);
}

void HalvexSDKConfig::RunAfterReadFile(const std::string& fileContent) {
    ConfigCallbackSlot* slot = GameServices::find() ? GameServices::find()->peek<ConfigCallbackSlot>() : nullptr;
    if (!slot || !slot->callback) return;
    engine::Debug::log("HalvexSDK config: handing the configuration over");
    slot->callback(fileContent);
}

}  // namespace game
