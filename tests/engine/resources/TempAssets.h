/*
 * Points the shared assets root at a fresh temporary folder while one object lives, then restores
 * the default root and deletes the folder. Tests fill the folder through write, and readBytes
 * reads any file back unchanged. Because the root is static state, a second live object would take
 * it over, and destroying either one resets it for both.
 */
#pragma once
// A throw-away assets root for one test, and writers for the files it holds.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine::testing_support {

class TempAssets {
public:
    TempAssets() {
        // The process id separates test programs running side by side, and the counter separates
        // objects within one program.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("rollbound-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Resources::setAssetsRoot(root_);
    }
    ~TempAssets() {
        Resources::resetAssetsRoot();
        // The error-code overload reports a failed removal here instead of throwing out of the
        // destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }

    std::filesystem::path write(std::string_view relative, std::string_view content) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    std::filesystem::path write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const {
        // The length is passed along, so zero bytes inside the data are written too.
        return write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

private:
    std::filesystem::path root_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing_support
