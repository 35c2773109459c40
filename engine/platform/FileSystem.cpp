/*
 * Reads, writes, lists and deletes files inside one data folder. Every operation first sends its
 * relative path through resolve, which checks the text, follows links and compares the result with
 * the canonical root, so the rest works on an absolute path. A refused path is logged, and the
 * caller gets false, nothing or an empty list. The one piece of shared state is a counter that
 * keeps temporary file names apart.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
void refuse(std::string_view relPath, const char* why) {
    Debug::logError("FileSystem: refused \"" + std::string(relPath.substr(0, 300)) + "\": " + why);
}

void reportFailure(const char* what, const fs::path& path, const std::string& why) {
    Debug::logError(std::string("FileSystem: ") + what + " " + path.string() + " failed: " + why);
}

// Lexical rules: relative, no NUL, and no ".." that climbs above the start.
const char* lexicalProblem(std::string_view relPath) {
    // The OS calls take C strings, which end at the first NUL, so the file opened would differ
    // from the path checked.
    if (relPath.find('\0') != std::string_view::npos) return "contains a NUL character";
    fs::path p{std::string(relPath)};
    if (p.has_root_path()) return "absolute paths are not allowed";
    int depth = 0;
    for (const auto& part : p) {
        if (part == "..") {
            // Depth may return to 0 but not pass below it: "a/../b" goes 1, 0, 1 and passes, while
            // "a/../../b" goes 1, 0, -1 and is refused.
            if (--depth < 0) return "climbs out of the data folder";
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
    }
    return nullptr;
}

// Compares whole path elements, not characters, so "/data2/x" is not within "/data". A path equal
// to the root counts as within.
bool isWithin(const fs::path& path, const fs::path& root) {
    auto rootEnd = std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first;
    return rootEnd == root.end();
}

// Resolves links in the root as resolve does for the full path; without that, a data folder
// reached through a link would fail the isWithin test. weakly_canonical also accepts a folder not
// yet created.
fs::path canonicalRoot() {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::absolute(Application::persistentDataPath(), ec), ec);
    // "/data/" would otherwise end in an empty element that no path inside shares.
    return root.has_filename() ? root : root.parent_path();
}

bool ensureRoot() {
    std::error_code ec;
    fs::create_directories(fs::path(Application::persistentDataPath()), ec);
    if (ec) {
        reportFailure("creating the data folder", Application::persistentDataPath(), ec.message());
        return false;
    }
    return true;
}

// write may take fewer bytes than asked, so the loop goes on from the count so far. On failure
// errno is left for the caller to read.
bool writeFully(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes the folder entry so that a finished rename outlasts a power loss. Failure is ignored
// because the new file is already in place.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Atomic, so two threads writing the same file at once get different temporary names.
std::atomic<unsigned> gTempCounter{0};
}  // namespace

std::optional<fs::path> FileSystem::resolve(std::string_view relPath) {
    if (const char* problem = lexicalProblem(relPath)) {
        refuse(relPath, problem);
        return std::nullopt;
    }
    if (Application::persistentDataPath().empty()) {
        refuse(relPath, "no data folder is set");
        return std::nullopt;
    }
    std::error_code ec;
    fs::path root = canonicalRoot();
    // Resolves the part that exists and normalises the rest, so a file about to be created gets a
    // path too.
    fs::path full = fs::weakly_canonical(root / fs::path(std::string(relPath)), ec);
    if (ec) {
        refuse(relPath, ec.message().c_str());
        return std::nullopt;
    }
    if (!isWithin(full, root)) {
        refuse(relPath, "leads out of the data folder through a link");
        return std::nullopt;
    }
    return full;
}

bool FileSystem::exists(std::string_view relPath) {
    auto path = resolve(relPath);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool FileSystem::isDirectory(std::string_view relPath) {
    auto path = resolve(relPath);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool FileSystem::createDirectory(std::string_view relPath) {
    auto path = resolve(relPath);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    if (ec || !fs::is_directory(*path, ec)) {
        reportFailure("creating the folder", *path, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readAllBytes(std::string_view relPath) {
    auto path = resolve(relPath);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        reportFailure("reading", *path, "no such file");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        reportFailure("reading", *path, std::strerror(errno));
        return std::nullopt;
    }
    // Stream buffer iterators copy raw bytes without skipping whitespace. An empty file gives an
    // empty vector, which is distinct from nothing.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        reportFailure("reading", *path, "read error");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileSystem::readAllText(std::string_view relPath) {
    auto bytes = readAllBytes(relPath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileSystem::writeAllBytes(std::string_view relPath, std::span<const std::uint8_t> bytes) {
    auto path = resolve(relPath);
    if (!path) return false;
    std::error_code ec;
    fs::path dir = path->parent_path();
    if (dir == canonicalRoot() && !ensureRoot()) return false;
    if (!fs::is_directory(dir, ec)) {
        reportFailure("writing", *path, "the folder does not exist");
        return false;
    }
    if (fs::is_directory(*path, ec)) {
        reportFailure("writing", *path, "a folder has that name");
        return false;
    }
    // Same folder, so the rename cannot cross file systems.
    fs::path temp = dir / ("." + path->filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                           std::to_string(gTempCounter++));
    // O_EXCL makes the open fail if the name is taken, so no existing file or link is overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        reportFailure("writing", *path, std::strerror(errno));
        return false;
    }
    // The data is flushed before the rename; otherwise a crash could leave the final name on
    // incomplete content.
    bool ok = writeFully(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close and unlink, either of which may change errno.
    std::string why = ok ? "" : std::strerror(errno);
    // close stands first so that it runs even after a failed write; the descriptor would leak
    // otherwise.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path->c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        reportFailure("writing", *path, why);
        return false;
    }
    syncDirectory(dir);
    return true;
}

bool FileSystem::writeAllText(std::string_view relPath, std::string_view text) {
    return writeAllBytes(relPath, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool FileSystem::deleteFile(std::string_view relPath) {
    auto path = resolve(relPath);
    if (!path) return false;
    // A link is removed itself, not its target; its own folder must then lie inside too.
    std::error_code ec;
    // Keeps the last name unresolved, unlike resolve, so that a link can be told from its target.
    fs::path lexical = (canonicalRoot() / fs::path(std::string(relPath))).lexically_normal();
    fs::path entry = fs::weakly_canonical(lexical.parent_path(), ec) / lexical.filename();
    if (ec || !isWithin(entry, canonicalRoot())) {
        refuse(relPath, "leads out of the data folder through a link");
        return false;
    }
    auto status = fs::symlink_status(entry, ec);
    if (!fs::is_symlink(status)) {
        entry = *path;
        status = fs::symlink_status(entry, ec);
    }
    if (!fs::exists(status) && !fs::is_symlink(status)) return false;
    if (fs::is_directory(status)) {
        reportFailure("deleting", entry, "it is a folder");
        return false;
    }
    if (!fs::remove(entry, ec)) {
        reportFailure("deleting", entry, ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> FileSystem::listFiles(std::string_view relDir) {
    std::vector<std::string> names;
    auto path = resolve(relDir);
    if (!path) return names;
    std::error_code ec;
    // The first iteration error ends the loop and the names gathered so far are returned; entryEc
    // is separate so that one unreadable entry is only skipped.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        if (it->is_regular_file(entryEc)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
