#pragma once
// The display texts, by key, from a flat JSON object of key -> text (assets/text/en.json). Every text a player
// reads comes from here. A key without an entry reads as the key itself, so a missing text is visible on screen,
// and is logged once per key and world.
#include <filesystem>
#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/EngineSystem.h"
#include "engine/core/StringHash.h"

namespace engine {

class TextTable : public EngineSystem {
public:
    // Looked up by string_view, so a key read from a record or a literal is not copied to ask.
    using Entries = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

    // Far above the shipped table (some 75 KB, its longest text under 200 bytes); beyond them the table is
    // refused, naming the limit.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kMaxTextBytes = 4096;
    static constexpr std::size_t kMaxDepth = 8;

    // The table of a file. A file that cannot be read, is not JSON, is not one object, or holds a value that is
    // not text, or passes a limit above throws TextTableError naming the file and the fault: a broken table
    // stops the start.
    static Entries readFile(const std::filesystem::path& file);
    // readFile on a worker thread, for a start that has other work meanwhile; get() gives what readFile gives
    // or throws what it throws.
    static std::future<Entries> readFileAhead(std::filesystem::path file);
    static Entries parse(std::string_view json, std::string_view fileName);

    void assign(Entries entries) { entries_ = std::move(entries); }
    bool contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    const std::string& get(std::string_view key);

private:
    static Entries parseText(std::string json, std::string_view fileName);

    Entries entries_;
    std::set<std::string, std::less<>> missing_;
};

class TextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The table of the current engine.
class Texts {
public:
    Texts() = delete;

    // assets/text/en.json under the assets root.
    static std::filesystem::path defaultFile();
    // Reads the file (see TextTable::readFile) into the current engine's table.
    static void load(const std::filesystem::path& file);
    static const std::string& get(std::string_view key);
};

}  // namespace engine
