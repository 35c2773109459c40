// Names of downloaded and kept files: any path either resolves inside the data folder or is refused. A path
// that resolves anywhere else is a finding.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "fuzz/FuzzInput.h"
#include "src/sdk/files/FileHelper.h"

namespace {

std::filesystem::path folder;

bool inside(const std::filesystem::path& path) {
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    folder = std::filesystem::temp_directory_path() / ("rollbound-fuzz-paths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "stage-images");
    folder = std::filesystem::canonical(folder);
    engine::Application::setPersistentDataPath(folder.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path = fuzz::text(data, size);
    if (auto resolved = engine::FileSystem::resolve(path); resolved && !inside(*resolved)) std::abort();
    if (auto dataPath = game::FileHelper::toDataPath(path)) {
        if (auto resolved = engine::FileSystem::resolve(*dataPath); resolved && !inside(*resolved)) std::abort();
    }
    return 0;
}
