#include "src/sdk/bridge/HalvexSDKConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/platform/Debug.h"
#include "engine/platform/Json.h"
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

// The text as the SDK is given it: trimmed, the default placeholders filled in.
std::string prepared(const std::string& body) {
    std::string text = trimmed(body);
    for (std::size_t at = text.find(HalvexSDKConfig::kReplacedText); at != std::string::npos; at = text.find(HalvexSDKConfig::kReplacedText, at))
        text.replace(at, std::string_view(HalvexSDKConfig::kReplacedText).size(), kSdkDefaultText);
    return text;
}

// What a phone's file request gives for a file it does not have.
bool isErrorPage(const std::string& text) {
    return text.starts_with(HalvexSDKConfig::kRejectPrefix) || text.ends_with(HalvexSDKConfig::kRejectSuffix);
}

}  // namespace

void HalvexSDKConfig::checkShippedConfig() {
    for (const char* name : configFileNames) {
        const std::string file = "streaming/" + std::string(name);
        std::optional<std::string> body = request(streamingAssetsPath() + "/" + name);
        if (!body || isErrorPage(prepared(*body))) continue;
        std::string error;
        std::optional<engine::Json> config = engine::tryParseJson(prepared(*body), &error);
        if (!config) throw SdkConfigError(file + ": not valid JSON: " + error);
        if (!config->is_object()) throw SdkConfigError(file + ": expected an object of settings");
        for (const char* field : kRequiredFields) {
            auto it = config->find(field);
            if (it == config->end()) throw SdkConfigError(file + ": field \"" + field + "\" is missing");
            if (!it->is_string() || it->get<std::string>().empty())
                throw SdkConfigError(file + ": field \"" + field + "\": expected a text, found " + it->dump());
        }
        return;
    }
    throw SdkConfigError("streaming/" + std::string(configFileNames.front()) + ": missing or an error page, and no other SDK configuration is there");
}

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
        std::string text = prepared(*body);
        if (!isErrorPage(text)) {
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
