/*
 * Turns the JSON art table into a sorted map from resource path to ArtEntry, and the entries into
 * sprites on request. Each public query goes through ensureLoaded(), which takes the table from
 * the worker started by readAhead() or reads it on the spot. Parsing checks every field and throws
 * at the first bad one, so a table is taken whole or not at all. Painting is left to the world's
 * PictureCache.
 */
#include "engine/resources/ArtTable.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/JsonNesting.h"
#include "engine/platform/StreamText.h"
#include "engine/render/PanelPainter.h"
#include "engine/render/PictureCache.h"
#include "engine/resources/DataTree.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using nlohmann::json;
using Kind = DataTree::Kind;
using Index = DataTree::Index;

// The tree keeps non-negative and negative whole numbers as separate kinds, so a test for an
// integer has to accept both.
bool isInteger(const DataTree::Node& node) { return node.kind == Kind::Unsigned || node.kind == Kind::Integer; }

// As nlohmann's get<std::int64_t>() of an integer: an unsigned value beyond it wraps.
std::int64_t integerOf(const DataTree::Node& node) {
    // 18446744073709551615 becomes -1. Any value that wraps turns negative, so the lower bounds in
    // parseEntry refuse it.
    return node.kind == Kind::Unsigned ? static_cast<std::int64_t>(node.unsignedValue) : node.integerValue;
}

// Expects a number: a node of another kind falls through to floatValue, so callers test the kind
// first.
double numberOf(const DataTree::Node& node) {
    if (node.kind == Kind::Unsigned) return static_cast<double>(node.unsignedValue);
    if (node.kind == Kind::Integer) return static_cast<double>(node.integerValue);
    return node.floatValue;
}

// Never returns, which lets parseShape end in a call to it without a value. A message reads:
// art/pictures.json: "heroes/1": field "pips": expected 1 to 6.
[[noreturn]] void fail(std::string_view source, std::string_view path, std::string_view field, std::string_view why) {
    throw ResourceError(std::string(source) + ": \"" + std::string(path) + "\": field \"" + std::string(field) +
                        "\": " + std::string(why));
}

Color parseColor(const DataTree& tree, Index v, std::string_view source, std::string_view path, std::string_view field) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (tree.node(v).kind != Kind::String) fail(source, path, field, "expected a colour text");
    const std::string_view text = tree.text(v);
    // The two lengths leave an even number of digits after the '#', so text[i + 1] below is within
    // the text.
    if (text.size() != 7 && text.size() != 9) fail(source, path, field, "expected #RRGGBB or #RRGGBBAA");
    // Alpha starts at 1, so #RRGGBB is opaque.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int hi = hex(text[i]), lo = hex(text[i + 1]);
        if (text[0] != '#' || hi < 0 || lo < 0) fail(source, path, field, "expected #RRGGBB or #RRGGBBAA");
        // i runs over 1, 3, 5 and, with alpha, 7, which i / 2 maps to channels 0 to 3. In
        // "#F5C542" the first pair is 15 * 16 + 5 = 245, a red of about 0.96.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

PictureShape parseShape(const DataTree& tree, Index v, std::string_view source, std::string_view path) {
    if (tree.node(v).kind == Kind::String) {
        const std::string_view s = tree.text(v);
        if (s == "none") return PictureShape::None;
        if (s == "circle") return PictureShape::Circle;
        if (s == "roundedSquare") return PictureShape::RoundedSquare;
        if (s == "shield") return PictureShape::Shield;
    }
    fail(source, path, "shape", "expected none, circle, roundedSquare or shield");
}

// Starts from a default entry and overwrites the fields that are present. The path serves the
// error messages alone.
ArtEntry parseEntry(const DataTree& tree, Index e, std::string_view source, const std::string& path) {
    if (tree.node(e).kind != Kind::Object) fail(source, path, "", "expected an object");
    ArtEntry entry;
    GlyphPicture& p = entry.picture;
    // Fields in nlohmann's order, so that of two bad fields the same one is named.
    for (const auto& [field, v] : tree.members(e)) {
        const DataTree::Node& value = tree.node(v);
        if (field == "glyphs") {
            if (value.kind == Kind::String) {
                p.glyphs = {std::string(tree.text(v))};
            } else if (value.kind == Kind::Array) {
                // An empty list is accepted here and leaves the entry without glyphs, so it needs
                // pips, a shape or a panel to pass the last check.
                for (Index g : tree.items(v)) {
                    if (tree.node(g).kind != Kind::String) fail(source, path, field, "expected texts");
                    p.glyphs.emplace_back(tree.text(g));
                }
            } else {
                fail(source, path, field, "expected a text or a list of texts");
            }
        } else if (field == "pips") {
            // Judged as 64 bits: read as an int first, 4294967297 would pass as 1.
            if (!isInteger(value) || integerOf(value) < 1 || integerOf(value) > 6) fail(source, path, field, "expected 1 to 6");
            p.pips = static_cast<int>(integerOf(value));
        } else if (field == "shape") {
            p.shape = parseShape(tree, v, source, path);
        } else if (field == "background") {
            p.background = parseColor(tree, v, source, path, field);
        } else if (field == "outline") {
            p.outline = parseColor(tree, v, source, path, field);
        } else if (field == "tint") {
            p.tint = parseColor(tree, v, source, path, field);
        } else if (field == "outlineWidth") {
            // Judged as a double: a number beyond a float's range has no float to compare.
            if ((!isInteger(value) && value.kind != Kind::Float) || !(numberOf(value) >= 0 && numberOf(value) <= 0.5))
                fail(source, path, field, "expected 0 to 0.5");
            p.outlineWidth = static_cast<float>(numberOf(value));
        } else if (field == "flip" || field == "shadow") {
            if (value.kind != Kind::Boolean) fail(source, path, field, "expected true or false");
            (field == "flip" ? p.flipX : p.shadow) = value.boolean;
        } else if (field == "size") {
            if (!isInteger(value) || integerOf(value) < 8 || integerOf(value) > 256) fail(source, path, field, "expected 8 to 256");
            p.size = static_cast<int>(integerOf(value));
        } else if (field == "panel") {
            // Looked up while parsing, so that a misspelt style is reported with its path and not
            // when the panel is drawn.
            if (value.kind != Kind::String || !PanelPainter::find(tree.text(v))) fail(source, path, field, "not a panel style");
            entry.panel = tree.text(v);
        } else {
            fail(source, path, field, "unknown field");
        }
    }
    // Colours, an outline or a size alone give nothing to draw. Writing "shape": "none" counts as
    // having no shape.
    if (entry.panel.empty() && p.glyphs.empty() && p.pips == 0 && p.shape == PictureShape::None)
        fail(source, path, "glyphs", "an entry needs glyphs, pips, a shape or a panel");
    return entry;
}

// The short name given to sprites and placeholders: "heroes/previews/1" gives "1", and a path
// without a slash is returned whole.
std::string lastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

// Copies the view because parseText needs a string of its own to move into the tree.
ArtTable::Entries ArtTable::parse(std::string_view text, std::string_view source) { return parseText(std::string(text), source); }

ArtTable::Entries ArtTable::parseText(std::string text, std::string_view source) {
    if (text.size() > kMaxFileBytes)
        throw ResourceError(std::string(source) + ": " + std::to_string(text.size()) + " bytes, more than the " +
                            std::to_string(kMaxFileBytes) + " allowed");
    // Read into a flat tree, as the design files are: nlohmann's values for the whole table cost the worker
    // that reads it longer than the start takes to need it.
    std::optional<DataTree> tree = DataTree::readQuickly(std::string(source), text, kMaxDepth);
    // The quick reader gives up without a reason, and text is handed back intact. nlohmann then
    // settles whether it is JSON. The depth is measured first because fromJson() calls itself once
    // for each level.
    if (!tree) {
        if (jsonNestingDepth(text, kMaxDepth) > kMaxDepth) throw ResourceError(std::string(source) + ": nested too deep to be the table");
        json root = json::parse(text, nullptr, false);
        if (root.is_discarded()) throw ResourceError(std::string(source) + ": not JSON");
        tree = DataTree::fromJson(std::string(source), root);
    }
    // Node 0 is the root. Its kind is tested first because member() steps over pairs of key and
    // value, which an array does not have.
    const std::optional<Index> pictures = tree->node(0).kind == Kind::Object ? tree->member(0, "pictures") : std::nullopt;
    if (!pictures || tree->node(*pictures).kind != Kind::Object)
        throw ResourceError(std::string(source) + ": expected an object with \"pictures\"");
    Entries entries;
    // The members come sorted: each goes in at the end, without a search.
    for (const auto& [path, entry] : tree->members(*pictures)) {
        // The views point into the tree, which ends with this function, so the map gets its own
        // copy of the path.
        std::string name(path);
        ArtEntry read = parseEntry(*tree, entry, source, name);
        entries.emplace_hint(entries.end(), std::move(name), std::move(read));
    }
    return entries;
}

// Touches no member of the table, so it can run on the worker. A missing file is an ordinary
// result, given through the error code instead of an exception; a file that is there but cannot be
// read throws.
std::optional<ArtTable::Entries> ArtTable::read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text = readStreamText(in, file);
    if (!in) throw ResourceError("cannot read " + file.string());
    // A fixed name, so that messages are the same whatever the assets root is.
    return parseText(std::move(text), "art/pictures.json");
}

void ArtTable::readAhead() {
    // Does nothing once the table is loaded or a read is under way.
    if (loaded_ || ahead_.valid()) return;
    // The assets root is looked up on the calling thread, before the worker starts. The future
    // comes from std::async, so destroying it waits for the worker to finish.
    ahead_ = std::async(std::launch::async, &ArtTable::read, Resources::assetsRoot() / "art" / "pictures.json");
}

// Sets loaded_ before reading, so the file is tried once. An exception, the worker's included
// since get() rethrows it, reaches the caller that triggered the load; later calls find an empty
// table with exists_ false.
void ArtTable::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    std::optional<Entries> table = ahead_.valid() ? ahead_.get() : read(Resources::assetsRoot() / "art" / "pictures.json");
    if (!table) return;
    // The worker's entries are taken whole (none are here yet), rather than copied while the start waits.
    entries_ = std::move(*table);
    exists_ = true;
}

bool ArtTable::exists() {
    ensureLoaded();
    return exists_;
}

// The pointer leads into the map and holds until set() replaces the entries. The map's transparent
// comparison lets a view be searched for without building a string.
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
        // exists_ is settled by now, because find() has loaded the table.
        if (!exists_) return nullptr;
        // insert() reports true the first time a path is added, which limits the warning to one
        // for each path.
        if (warned_.insert(std::string(path)).second)
            Debug::logWarning("pictures: no art for \"" + std::string(path) + "\"; a labelled placeholder is drawn");
        return Sprite::placeholder(lastSegment(path));
    }
    auto& cache = Engine::current().system<PictureCache>();
    const std::string name = lastSegment(path);
    // An entry with both a panel and glyphs is drawn as the panel.
    return entry->panel.empty() ? cache.glyphSprite(entry->picture, name) : cache.panelSprite(entry->panel, name);
}

void ArtTable::prepareAll() {
    ensureLoaded();
    std::vector<GlyphPicture> pictures;
    // Panel entries are left out: they go through panelSprite() and have no glyph picture to
    // prepare.
    for (const auto& [path, entry] : entries_)
        if (entry.panel.empty()) pictures.push_back(entry.picture);
    Engine::current().system<PictureCache>().prepare(pictures);
}

// Marks the table as present even when entries is empty, so unknown paths then give placeholders
// instead of null. Clearing warned_ lets a missing path be warned about again.
void ArtTable::set(Entries entries) {
    loaded_ = exists_ = true;
    entries_ = std::move(entries);
    warned_.clear();
}

}  // namespace engine
