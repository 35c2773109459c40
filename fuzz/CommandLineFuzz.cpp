// The command line: any arguments (the input split at NUL bytes) give options or a UsageError.
#include <string>
#include <vector>

#include "app/Options.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view rest = fuzz::text(data, size);
    while (!rest.empty()) {
        auto end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    try {
        app::parseOptions(args);
    } catch (const app::UsageError&) {
    }
    return 0;
}
