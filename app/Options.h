#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;  // print the usage and stop
    bool headless = false;
    bool autoplay = false;
    std::int64_t frames = 0;  // 0: until the window closes
    std::optional<std::uint32_t> seed;
    std::string dataDir;  // empty: the player's data folder
    std::string screenshot;
    std::string scene;  // empty: the start-up scene
    std::string saveJournal;  // empty: none
};

// A bad command line: exit code 2, with the usage.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The whole line takes a dozen arguments; a path is at most the system's 4096 bytes. Beyond these the line
// is refused with a UsageError naming the limit.
inline constexpr std::size_t kMaxArguments = 64;
inline constexpr std::size_t kMaxArgumentBytes = 4096;

// Throws UsageError with a message for the user on a bad command line. --help or -h stops the
// reading there, so what follows it is not judged.
Options parseOptions(const std::vector<std::string>& args);
const char* usage();
// What each option does, and the exit codes: --help prints it after the usage.
const char* help();

}  // namespace app
