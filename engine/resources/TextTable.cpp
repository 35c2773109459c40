#include "engine/resources/TextTable.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/JsonNesting.h"
#include "engine/platform/StreamText.h"
#include "engine/resources/DataTree.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view fileName, const std::string& what) {
    throw TextTableError("text table " + std::string(fileName) + ": " + what);
}

std::string tooBig(std::size_t size, std::size_t limit) {
    return std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " allowed";
}

}  // namespace

TextTable::Entries TextTable::readFile(const std::filesystem::path& file) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    if (!sizeError && size > kMaxFileBytes) fail(file.string(), "the file holds " + tooBig(size, kMaxFileBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) fail(file.string(), "cannot be read");
    return parseText(readStreamText(in, file), file.string());
}

std::future<TextTable::Entries> TextTable::readFileAhead(std::filesystem::path file) {
    return std::async(std::launch::async, &TextTable::readFile, std::move(file));
}

TextTable::Entries TextTable::parse(std::string_view json, std::string_view fileName) { return parseText(std::string(json), fileName); }

TextTable::Entries TextTable::parseText(std::string json, std::string_view fileName) {
    if (json.size() > kMaxFileBytes) fail(fileName, "the table holds " + tooBig(json.size(), kMaxFileBytes));
    // Read into a flat tree, as the design files are: nlohmann's values for the whole table kept the start
    // waiting for its worker.
    std::optional<DataTree> tree = DataTree::readQuickly(std::string(fileName), json, kMaxDepth);
    if (!tree) {
        if (jsonNestingDepth(json, kMaxDepth) > kMaxDepth) fail(fileName, "not one object of key -> text (nested too deep)");
        nlohmann::json root;
        try {
            root = nlohmann::json::parse(json);
        } catch (const nlohmann::json::exception& e) {
            // A number too large for a double is not a parse error to nlohmann, but the text is no table either.
            fail(fileName, std::string("not JSON (") + e.what() + ")");
        }
        tree = DataTree::fromJson(std::string(fileName), root);
    }
    if (tree->node(0).kind != DataTree::Kind::Object) fail(fileName, "not one object of key -> text");
    Entries entries;
    entries.reserve(tree->node(0).length);
    // A table of texts only, as shipped, is taken in the file's order, the last of a repeated key kept: the
    // sort that finds the first bad value in key order is for a table that has one.
    const auto readable = [&](DataTree::Index value) {
        return tree->node(value).kind == DataTree::Kind::String && tree->node(value).length <= kMaxTextBytes;
    };
    bool allReadable = true;
    for (DataTree::Index key = 1; key < tree->node(0).end && allReadable; key = tree->node(key + 1).end) allReadable = readable(key + 1);
    if (allReadable) {
        for (DataTree::Index key = 1; key < tree->node(0).end; key = tree->node(key + 1).end)
            entries.insert_or_assign(std::string(tree->text(key)), std::string(tree->text(key + 1)));
        return entries;
    }
    for (const auto& [key, value] : tree->members(0)) {
        if (tree->node(value).kind != DataTree::Kind::String) fail(fileName, "the value of \"" + std::string(key) + "\" is not a text");
        const std::string_view text = tree->text(value);
        if (text.size() > kMaxTextBytes) fail(fileName, "the text of \"" + std::string(key) + "\" holds " + tooBig(text.size(), kMaxTextBytes));
        entries.emplace(key, text);
    }
    return entries;
}

const std::string& TextTable::get(std::string_view key) {
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    auto [missing, first] = missing_.emplace(key);
    if (first) Debug::logWarning("text table: no text for \"" + *missing + "\"; the key is shown");
    return *missing;
}

std::filesystem::path Texts::defaultFile() { return Resources::assetsRoot() / "text" / "en.json"; }

void Texts::load(const std::filesystem::path& file) { Engine::current().system<TextTable>().assign(TextTable::readFile(file)); }

const std::string& Texts::get(std::string_view key) { return Engine::current().system<TextTable>().get(key); }

}  // namespace engine
