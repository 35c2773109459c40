#include "engine/resources/ArtTable.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/JsonQuickParse.h"
#include "engine/platform/JsonNesting.h"
#include "engine/render/PanelPainter.h"
#include "engine/render/PictureCache.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

[[noreturn]] void fail(std::string_view source, std::string_view path, std::string_view field, std::string_view why) {
    throw ResourceError(std::string(source) + ": \"" + std::string(path) + "\": field \"" + std::string(field) +
                        "\": " + std::string(why));
}

Color parseColor(const json& v, std::string_view source, std::string_view path, std::string_view field) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (!v.is_string()) fail(source, path, field, "expected a colour text");
    const std::string text = v.get<std::string>();
    if (text.size() != 7 && text.size() != 9) fail(source, path, field, "expected #RRGGBB or #RRGGBBAA");
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int hi = hex(text[i]), lo = hex(text[i + 1]);
        if (text[0] != '#' || hi < 0 || lo < 0) fail(source, path, field, "expected #RRGGBB or #RRGGBBAA");
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

PictureShape parseShape(const json& v, std::string_view source, std::string_view path) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s == "none") return PictureShape::None;
        if (s == "circle") return PictureShape::Circle;
        if (s == "roundedSquare") return PictureShape::RoundedSquare;
        if (s == "shield") return PictureShape::Shield;
    }
    fail(source, path, "shape", "expected none, circle, roundedSquare or shield");
}

ArtEntry parseEntry(const json& e, std::string_view source, const std::string& path) {
    if (!e.is_object()) fail(source, path, "", "expected an object");
    ArtEntry entry;
    GlyphPicture& p = entry.picture;
    for (const auto& [field, v] : e.items()) {
        if (field == "glyphs") {
            if (v.is_string()) {
                p.glyphs = {v.get<std::string>()};
            } else if (v.is_array()) {
                for (const json& g : v) {
                    if (!g.is_string()) fail(source, path, field, "expected texts");
                    p.glyphs.push_back(g.get<std::string>());
                }
            } else {
                fail(source, path, field, "expected a text or a list of texts");
            }
        } else if (field == "pips") {
            // Judged as 64 bits: read as an int first, 4294967297 would pass as 1.
            if (!v.is_number_integer() || v.get<std::int64_t>() < 1 || v.get<std::int64_t>() > 6) fail(source, path, field, "expected 1 to 6");
            p.pips = v.get<int>();
        } else if (field == "shape") {
            p.shape = parseShape(v, source, path);
        } else if (field == "background") {
            p.background = parseColor(v, source, path, field);
        } else if (field == "outline") {
            p.outline = parseColor(v, source, path, field);
        } else if (field == "tint") {
            p.tint = parseColor(v, source, path, field);
        } else if (field == "outlineWidth") {
            // Judged as a double: a number beyond a float's range has no float to compare.
            if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 0.5)) fail(source, path, field, "expected 0 to 0.5");
            p.outlineWidth = v.get<float>();
        } else if (field == "flip" || field == "shadow") {
            if (!v.is_boolean()) fail(source, path, field, "expected true or false");
            (field == "flip" ? p.flipX : p.shadow) = v.get<bool>();
        } else if (field == "size") {
            if (!v.is_number_integer() || v.get<std::int64_t>() < 8 || v.get<std::int64_t>() > 256) fail(source, path, field, "expected 8 to 256");
            p.size = v.get<int>();
        } else if (field == "panel") {
            if (!v.is_string() || !PanelPainter::find(v.get<std::string>())) fail(source, path, field, "not a panel style");
            entry.panel = v.get<std::string>();
        } else {
            fail(source, path, field, "unknown field");
        }
    }
    if (entry.panel.empty() && p.glyphs.empty() && p.pips == 0 && p.shape == PictureShape::None)
        fail(source, path, "glyphs", "an entry needs glyphs, pips, a shape or a panel");
    return entry;
}

std::string lastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

std::map<std::string, ArtEntry> ArtTable::parse(std::string_view text, std::string_view source) {
    if (text.size() > kMaxFileBytes)
        throw ResourceError(std::string(source) + ": " + std::to_string(text.size()) + " bytes, more than the " +
                            std::to_string(kMaxFileBytes) + " allowed");
    json root;
    if (auto quick = readJsonQuickly<json>(text, kMaxDepth)) {
        root = std::move(*quick);
    } else {
        if (jsonNestingDepth(text, kMaxDepth) > kMaxDepth) throw ResourceError(std::string(source) + ": nested too deep to be the table");
        root = json::parse(text, nullptr, false);
        if (root.is_discarded()) throw ResourceError(std::string(source) + ": not JSON");
    }
    if (!root.is_object() || !root.contains("pictures") || !root["pictures"].is_object())
        throw ResourceError(std::string(source) + ": expected an object with \"pictures\"");
    std::map<std::string, ArtEntry> entries;
    for (const auto& [path, e] : root["pictures"].items()) entries.emplace(path, parseEntry(e, source, path));
    return entries;
}

std::optional<ArtTable::Entries> ArtTable::read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw ResourceError("cannot read " + file.string());
    return parse(text.str(), "art/pictures.json");
}

void ArtTable::readAhead() {
    if (loaded_ || ahead_.valid()) return;
    ahead_ = std::async(std::launch::async, &ArtTable::read, Resources::assetsRoot() / "art" / "pictures.json");
}

void ArtTable::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    std::optional<Entries> table = ahead_.valid() ? ahead_.get() : read(Resources::assetsRoot() / "art" / "pictures.json");
    if (!table) return;
    for (auto& [path, entry] : *table) entries_.emplace(path, std::move(entry));
    exists_ = true;
}

bool ArtTable::exists() {
    ensureLoaded();
    return exists_;
}

const ArtEntry* ArtTable::find(std::string_view path) {
    ensureLoaded();
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ArtTable::paths() {
    ensureLoaded();
    std::vector<std::string> out;
    for (const auto& [path, entry] : entries_) out.push_back(path);
    return out;
}

std::shared_ptr<Sprite> ArtTable::sprite(std::string_view path) {
    const ArtEntry* entry = find(path);
    if (!entry) {
        if (!exists_) return nullptr;
        if (warned_.insert(std::string(path)).second)
            Debug::logWarning("pictures: no art for \"" + std::string(path) + "\"; a labelled placeholder is drawn");
        return Sprite::placeholder(lastSegment(path));
    }
    auto& cache = Engine::current().system<PictureCache>();
    const std::string name = lastSegment(path);
    return entry->panel.empty() ? cache.glyphSprite(entry->picture, name) : cache.panelSprite(entry->panel, name);
}

void ArtTable::prepareAll() {
    ensureLoaded();
    std::vector<GlyphPicture> pictures;
    for (const auto& [path, entry] : entries_)
        if (entry.panel.empty()) pictures.push_back(entry.picture);
    Engine::current().system<PictureCache>().prepare(pictures);
}

void ArtTable::set(std::map<std::string, ArtEntry> entries) {
    loaded_ = exists_ = true;
    entries_.clear();
    for (auto& [path, entry] : entries) entries_.emplace(path, std::move(entry));
    warned_.clear();
}

}  // namespace engine
