#pragma once
// The art table, assets/art/pictures.json: resource path → the picture drawn for it, colour glyphs over a
// background shape or a generated panel style. Read once a world, at the first sprite load.
//
//   { "pictures": { "heroes/previews/1": { "glyphs": ["🧙"], "shape": "circle", "background": "#F5C542",
//                                          "outline": "#5AA9FF", "tint": "#FFFFFF", "size": 96 },
//                   "ui/panels/popup": { "panel": "popup" } } }
//
// Fields: glyphs (a text or a list), pips (1..6, a die face), shape (none, circle, roundedSquare, shield),
// background, outline (#RRGGBB or #RRGGBBAA), outlineWidth (of the side), tint, flip, shadow, size (pixels),
// panel (a PanelPainter style); an entry has at least glyphs, pips, a shape or a panel. A table that does
// not parse, or an entry with a field of the wrong kind, throws ResourceError naming the path and field: bad
// shipped art is a fault, not a missing picture.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/GlyphPicture.h"
#include "engine/render/Sprite.h"

namespace engine {

struct ArtEntry {
    GlyphPicture picture;
    std::string panel;  // a panel style instead of the picture, when set
};

class ArtTable : public EngineSystem {
public:
    using Entries = std::map<std::string, ArtEntry, std::less<>>;

    // Far above the shipped table (some 160 KB); a larger text is refused, naming the limit.
    static constexpr std::size_t kMaxFileBytes = 4u * 1024 * 1024;
    static constexpr std::size_t kMaxDepth = 8;

    // Parses table text; `source` names it in errors.
    static Entries parse(std::string_view text, std::string_view source);

    // The table under the current assets root, read at the first call; false when there is none.
    bool exists();
    // Starts reading the table on a worker thread, for a start that has other work meanwhile; the first call
    // that needs the table waits for it and meets what reading it then would have met.
    void readAhead();
    const ArtEntry* find(std::string_view path);
    // Every path of the table, in order.
    std::vector<std::string> paths();

    // The picture for path, painted through the world's PictureCache. With a table but no entry: one warning
    // naming the path, then a labelled placeholder each time. Without a table: null.
    std::shared_ptr<Sprite> sprite(std::string_view path);

    // Paints every glyph picture of the table at once, on worker threads (PictureCache::prepare): a screen
    // that shows many of them calls it before loading them.
    void prepareAll();

    // Replaces the table (tests).
    void set(Entries entries);

private:
    static Entries parseText(std::string text, std::string_view source);
    // Empty when there is no file.
    static std::optional<Entries> read(const std::filesystem::path& file);
    void ensureLoaded();

    bool loaded_ = false;
    bool exists_ = false;
    Entries entries_;
    std::set<std::string, std::less<>> warned_;
    std::future<std::optional<Entries>> ahead_;
};

}  // namespace engine
