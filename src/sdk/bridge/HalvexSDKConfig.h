#pragma once
// Finds the SDK configuration text among the raw files shipped with the application (assets/streaming),
// trying three names in order; a text that is an error page is passed over.
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class SdkConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HalvexSDKConfig {
public:
    using Callback = std::function<void(const std::string&)>;
    static constexpr std::array<const char*, 3> configFileNames{"halvex_config.json", "halvex-config.json", "HalvexConfig.json"};
    static constexpr const char* kReplacedText = "${HALVEX_DEFAULT}";
    static constexpr const char* kRejectPrefix = "<!DOCTYPE";
    static constexpr const char* kRejectSuffix = "</html>";
    static constexpr std::array<const char*, 3> kRequiredFields{"appId", "appKey", "channel"};

    HalvexSDKConfig() = delete;
    static void GetConfig(engine::Behaviour& host, Callback configCallback);
    static engine::Routine ReadStreamAssetsFile(std::vector<std::string> fileNames, Callback fileContent);
    static void RunAfterReadFile(const std::string& fileContent);
    // The configuration shipped in the package, checked at start: the first of configFileNames there that is
    // no error page, with its placeholders filled in, must be a JSON object whose kRequiredFields are
    // non-empty texts. Throws
    // SdkConfigError naming the file and the fault; none at all is a fault too.
    static void checkShippedConfig();
    // The folder of raw files shipped with the application.
    static std::string streamingAssetsPath();
};

}  // namespace game
