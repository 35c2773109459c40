#pragma once
// Files under the persistent data folder (Application::persistentDataPath()).
//
// Every path is relative to that folder. A path that is absolute, contains a NUL, climbs above the
// folder with "..", or leads out of it through a symbolic link is refused: the operation fails and
// logs an error. Failures of the OS are logged too and reported as false or nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem {
public:
    // The absolute, symlink-resolved path for relPath, or nothing when it would leave the folder.
    // "" and "." name the folder itself.
    static std::optional<std::filesystem::path> resolve(std::string_view relPath);

    static bool exists(std::string_view relPath);
    static bool isDirectory(std::string_view relPath);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool createDirectory(std::string_view relPath);

    static std::optional<std::vector<std::uint8_t>> readAllBytes(std::string_view relPath);
    static std::optional<std::string> readAllText(std::string_view relPath);
    // Atomic: a reader sees the old content or the new one, never a part. The parent folder must
    // exist, except the data folder itself, which is created on demand.
    static bool writeAllBytes(std::string_view relPath, std::span<const std::uint8_t> bytes);
    static bool writeAllText(std::string_view relPath, std::string_view text);  // UTF-8 as given, no BOM

    // True when a file was removed; a missing file is false without an error. Refuses folders.
    static bool deleteFile(std::string_view relPath);
    // Names of the regular files directly inside the folder, sorted.
    static std::vector<std::string> listFiles(std::string_view relDir);
};

}  // namespace engine
