#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::int64_t frames = 0;  // 0: until the window closes
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string screenshot;
    std::string scene;  // empty: the start-up scene
};

// Throws std::invalid_argument with a message for the user on a bad command line.
Options parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
