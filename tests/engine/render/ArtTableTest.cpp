// The art table: read from its JSON, faults named by path and field, and Resources::load of a sprite resolved
// through it, with one warning and a labelled placeholder for a path it lacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/GlyphPainter.h"
#include "engine/resources/ArtTable.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

// The entries cover the three kinds of content, glyphs, pips and a panel. Fields an entry leaves
// out keep their defaults, as the shape None of a/coin shows.
TEST(ArtTableParse, ReadsEveryField) {
    auto table = ArtTable::parse(R"({"pictures": {
        "a/hero": {"glyphs": ["🧙", "🎩"], "shape": "shield", "background": "#FF000080", "outline": "#00FF00",
                   "outlineWidth": 0.1, "tint": "#0000FF", "flip": true, "shadow": false, "size": 160},
        "a/die": {"pips": 4, "shape": "roundedSquare"},
        "a/coin": {"glyphs": "🪙"},
        "a/panel": {"panel": "popup"}}})",
                                 "test");
    ASSERT_EQ(table.size(), 4u);
    const GlyphPicture& hero = table.at("a/hero").picture;
    // The glyphs field may be a list or a single string; the string becomes a list of one, as
    // a/coin shows below.
    EXPECT_EQ(hero.glyphs, (std::vector<std::string>{"🧙", "🎩"}));
    EXPECT_EQ(hero.shape, PictureShape::Shield);
    // Converted to bytes so that the compare is exact. Alpha comes last in the text: #FF000080
    // gives 0x80, which is 128, and a colour of six digits gets alpha 255.
    EXPECT_EQ(Color32::fromColor(hero.background), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(Color32::fromColor(hero.outline), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Color32::fromColor(hero.tint), (Color32{0, 0, 255, 255}));
    EXPECT_FLOAT_EQ(hero.outlineWidth, 0.1f);
    EXPECT_TRUE(hero.flipX);
    EXPECT_FALSE(hero.shadow);
    EXPECT_EQ(hero.size, 160);
    EXPECT_EQ(table.at("a/die").picture.pips, 4);
    EXPECT_EQ(table.at("a/coin").picture.glyphs, (std::vector<std::string>{"🪙"}));
    EXPECT_EQ(table.at("a/coin").picture.shape, PictureShape::None);
    EXPECT_EQ(table.at("a/panel").panel, "popup");
}

// Paths out of order, one of them twice: the table holds each once, its last entry, in path order.
TEST(ArtTableParse, PathsOutOfOrderAndRepeatedReadAsNlohmannReadsThem) {
    // The text gives c, a, c, b with c as 1 and then 3. The pairs are collected by iterating, not
    // looked up, because the order of iteration is part of what is checked.
    const auto table = ArtTable::parse(R"({"pictures": {"c": {"pips": 1}, "a": {"pips": 2}, "c": {"pips": 3}, "b": {"pips": 4}}})", "test");
    std::vector<std::pair<std::string, int>> read;
    for (const auto& [path, entry] : table) read.emplace_back(path, entry.picture.pips);
    EXPECT_EQ(read, (std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", 4}, {"c", 3}}));
}

TEST(ArtTableParse, AFaultNamesThePathAndTheField) {
    struct Case {
        const char* entry;
        const char* named;
    };
    // Each entry has one fault: a wrong type, an unknown name, a malformed colour, a number out of
    // range, an unknown field or, in the last row, nothing to draw. That last message names
    // glyphs, the field the entry lacks, and not the tint it has.
    const Case cases[] = {
        {R"({"glyphs": 3})", "field \"glyphs\""},          {R"({"glyphs": "x", "shape": "star"})", "field \"shape\""},
        {R"({"glyphs": "x", "tint": "red"})", "field \"tint\""}, {R"({"glyphs": "x", "tint": "#12345G"})", "field \"tint\""},
        {R"({"pips": 7})", "field \"pips\""},              {R"({"panel": "nothing"})", "field \"panel\""},
        {R"({"glyphs": "x", "size": 4096})", "field \"size\""}, {R"({"glyphs": "x", "colour": "#FFFFFF"})", "field \"colour\""},
        {R"({"tint": "#FFFFFF"})", "field \"glyphs\""},
    };
    for (const Case& c : cases) {
        // The fragment brings its own closing brace, so two remain: one for pictures and one for
        // the outer object.
        const std::string text = std::string(R"({"pictures": {"x/y": )") + c.entry + "}}";
        try {
            // Reaching the line after this call means that nothing was thrown. ADD_FAILURE records
            // that without leaving the loop, so the remaining entries are still tried.
            ArtTable::parse(text, "pictures.json");
            ADD_FAILURE() << c.entry << " was accepted";
        } catch (const ResourceError& e) {
            // The quotes are part of the search: the message must give the path as a quoted name.
            EXPECT_NE(std::string(e.what()).find("\"x/y\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // Broken JSON and valid JSON without a pictures object raise the same type, so one catch
    // covers both.
    EXPECT_THROW(ArtTable::parse("{", "pictures.json"), ResourceError);
    EXPECT_THROW(ArtTable::parse(R"({"other": {}})", "pictures.json"), ResourceError);
}

// Tests that call set work on entries of their own; the two on the shipped table use the engine's
// ArtTable system as they find it.
class ArtThroughResources : public testing::EngineFixture {};

TEST_F(ArtThroughResources, ASpriteLoadResolvesThroughTheTable) {
    ArtEntry coin;
    coin.picture.glyphs = {"🪙"};
    coin.picture.size = 72;
    ArtEntry panel;
    panel.panel = "button";
    engine().system<ArtTable>().set({{"icons/coin", coin}, {"ui/button", panel}});

    // The doubled slash is part of the check: the path is normalised before the look-up, so it
    // finds icons/coin. The sprite's name is the last segment of the path.
    auto sprite = Resources::load<Sprite>("icons//coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->name, "coin");
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 72, 72}));
    auto texture = Resources::load<Texture>("icons/coin");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 72);
    auto button = Resources::load<Sprite>("ui/button");
    ASSERT_NE(button, nullptr);
    // The border shows that the panel entry became a nine-slice sprite and not a glyph picture.
    EXPECT_TRUE(button->hasBorder());
}

TEST_F(ArtThroughResources, APathWithoutAnEntryWarnsOnceAndDrawsTheLabelledPlaceholder) {
    engine().system<ArtTable>().set({});
    // Capturing starts before the first load, since that is the load that warns.
    enginetest::LogCapture log;
    auto first = Resources::load<Sprite>("icons/unknown");
    // The second miss stays quiet but still gives a placeholder, so callers get a sprite each
    // time.
    auto second = Resources::load<Sprite>("icons/unknown");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaceholder());
    EXPECT_EQ(first->name, "unknown");
    EXPECT_TRUE(second->isPlaceholder());
    EXPECT_EQ(log.count(LogType::Warning), 1);
    EXPECT_TRUE(log.contains("icons/unknown"));
    EXPECT_EQ(Resources::load<Texture>("icons/unknown"), nullptr) << "a texture has no placeholder";
}

TEST_F(ArtThroughResources, TheShippedTableReadsWhole) {
    ArtTable& table = engine().system<ArtTable>();
    ASSERT_TRUE(table.exists());
    // Only a lower bound, so entries can be added to the table without touching this test.
    EXPECT_GT(table.paths().size(), 100u);
    // The ASSERT guards the dereference on the next line, as find returns a pointer that may be
    // null.
    ASSERT_NE(table.find("dice/6"), nullptr);
    EXPECT_EQ(table.find("dice/6")->picture.pips, 6);
}

TEST_F(ArtThroughResources, EveryGlyphOfTheShippedTableIsInTheFont) {
    GlyphPainter painter;
    ASSERT_TRUE(painter.available()) << "install " << GlyphPainter::kFontPackage;
    ArtTable& table = engine().system<ArtTable>();
    // An entry with an empty glyph list adds no checks. EXPECT lets the loop run on, so one run
    // names every glyph the font lacks.
    for (const std::string& path : table.paths())
        for (const std::string& glyph : table.find(path)->picture.glyphs)
            EXPECT_TRUE(painter.provides(glyph)) << path << ": " << glyph;
}

}  // namespace
}  // namespace engine
