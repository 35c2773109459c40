/*
 * Turns caller paths into paths relative to the data folder and answers file questions through
 * them. toDataPath is the common step: it compares names only, while the engine's FileSystem
 * resolves or creates what the result names.
 */
#include "src/sdk/files/FileHelper.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"

namespace fs = std::filesystem;

namespace game {

const std::vector<std::string>& FileHelper::internalFilesDirCandidates() {
    static const std::vector<std::string> candidates = {
        "/data/user/0/com.rollbound.game/files", "/data/data/com.rollbound.game/files",
        "/data/user_de/0/com.rollbound.game/files", "/storage/emulated/0/Android/data/com.rollbound.game/files",
        "/sdcard/Android/data/com.rollbound.game/files", "/mnt/sdcard/Android/data/com.rollbound.game/files"};
    return candidates;
}

std::optional<std::string> FileHelper::toDataPath(std::string_view path) {
    const fs::path given{std::string(path)};
    // A relative path passes unchanged, even with ".." in it; judging that is left to the
    // FileSystem call that uses it.
    if (!given.is_absolute()) return std::string(path);
    const fs::path root = fs::path(engine::Application::persistentDataPath()).lexically_normal();
    const fs::path relative = given.lexically_normal().lexically_relative(root);
    // With the root "/d", "/d/x/../a.png" gives "a.png" and "/e/a.png" gives "../e/a.png", which
    // is refused. The empty test comes first because an empty path has no first component to read.
    if (relative.empty() || *relative.begin() == "..") {
        engine::Debug::logError("FileHelper: refused a path outside the data folder: " + std::string(path.substr(0, 300)));
        return std::nullopt;
    }
    // The data folder itself comes back as "", which callers that need a file must reject.
    return relative == "." ? std::string() : relative.generic_string();
}

std::string FileHelper::folderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string FileHelper::pathCombine(std::string_view first, std::string_view second) {
    while (!second.empty() && second.front() == '/') second.remove_prefix(1);
    // Leading slashes of the second part are gone by now: "/d" and "//x/a" join to "/d/x/a".
    if (first.empty()) return std::string(second);
    if (second.empty()) return std::string(first);
    return std::string(first) + (first.back() == '/' ? "" : "/") + std::string(second);
}

bool FileHelper::doesFileExist(std::string_view filename) {
    std::optional<std::string> inside = toDataPath(filename);
    std::optional<fs::path> resolved = inside ? engine::FileSystem::resolve(*inside) : std::nullopt;
    std::error_code ec;
    // The error_code overload makes a file system error read as "no such file" instead of
    // throwing.
    return resolved && fs::is_regular_file(*resolved, ec);
}

bool FileHelper::ensureFolderExists(std::string_view folder) {
    std::optional<std::string> inside = toDataPath(folder);
    return inside && engine::FileSystem::createDirectory(*inside);
}

std::string FileHelper::getAndroidInternalFilesDir() {
#if defined(__ANDROID__)
    // The first candidate that is a folder wins, so the order of the list matters.
    for (const std::string& candidate : internalFilesDirCandidates()) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) {
            engine::Debug::log("FileHelper: internal files folder " + candidate);
            return candidate;
        }
    }
#endif
    return kInternalFilesFallback;
}

}  // namespace game
