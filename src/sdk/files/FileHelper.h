#pragma once
// Questions about files and folders under the persistent data folder. Every path goes through the
// engine's FileSystem: a relative path is taken inside the data folder; an absolute one only when it
// names a place inside that folder. A path that would lead elsewhere (absolute outside, a ".." that
// climbs out, a link out) is refused and logged, never followed. Taking an absolute path unchanged, as
// the platform's path joining would, is refused on purpose: no file service writes outside the data folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FileHelper {
public:
    FileHelper() = delete;
    static constexpr const char* kInternalFilesFallback = "internal-files-unavailable";

    // The six folders where a phone may keep the app's internal files, in the order they are tried.
    static const std::vector<std::string>& internalFilesDirCandidates();

    static bool doesFileExist(std::string_view filename);
    // True when the folder exists afterwards.
    static bool ensureFolderExists(std::string_view folder);
    // Only a phone has these folders; elsewhere the fallback, with no look at the file system.
    static std::string getAndroidInternalFilesDir();

    // `path` as a path relative to the data folder, or nothing (logged) when it lies outside.
    static std::optional<std::string> toDataPath(std::string_view path);
    // The folder part of a path: everything before its last component ("" for a bare name).
    static std::string folderOf(std::string_view path);
    // Joins with one separator; the second part is never taken as a root of its own.
    static std::string pathCombine(std::string_view first, std::string_view second);
};

}  // namespace game
