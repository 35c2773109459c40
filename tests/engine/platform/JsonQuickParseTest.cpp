// The quick reader gives exactly what nlohmann's parser gives for the text it takes on, and leaves to its
// caller every text nlohmann refuses; its depth is the nesting check's. The design files' flat tree takes on
// the same texts and holds the same values.
#include "engine/platform/JsonQuickParse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JsonNesting.h"
#include "engine/resources/DataTree.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// Equal values with equal kinds all the way down (nlohmann's == takes 1 and 1.0 and 1u as equal).
template <class J>
bool same(const J& a, const J& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        auto x = a.begin();
        auto y = b.begin();
        for (; x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !same(x.value(), y.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return std::signbit(a.template get<double>()) == std::signbit(b.template get<double>()) && a == b;
    return a == b;
}

// Returns whether the quick reader took the text on.
template <class J>
bool expectAsNlohmann(const std::string& text) {
    SCOPED_TRACE(text.size() > 200 ? text.substr(0, 200) + "..." : text);
    std::optional<J> theirs;
    try {
        theirs = J::parse(text);
    } catch (const nlohmann::json::exception&) {
    }
    const std::optional<J> ours = engine::readJsonQuickly<J>(text, 1000);
    if (!ours) return false;
    EXPECT_TRUE(theirs) << "read what nlohmann refuses";
    if (theirs) {
        EXPECT_TRUE(same(*ours, *theirs)) << ours->dump() << " vs " << theirs->dump();
    }
    return true;
}

// The flat tree reads the texts the quick reader reads, to the same values, and leaves the others untouched;
// a tree made from nlohmann's value holds that value. Returns whether the tree's reader took the text on.
bool expectTreeAsQuickReader(const std::string& text, std::size_t maxDepth = 1000) {
    SCOPED_TRACE(text.size() > 200 ? text.substr(0, 200) + "..." : text);
    const std::optional<nlohmann::json> quick = engine::readJsonQuickly<nlohmann::json>(text, maxDepth);
    std::string moved = text;
    const std::optional<engine::DataTree> tree = engine::DataTree::readQuickly("t.json", moved, maxDepth);
    EXPECT_EQ(tree.has_value(), quick.has_value());
    if (!tree) {
        EXPECT_EQ(moved, text) << "a text the tree leaves must come back as it was";
        return false;
    }
    if (quick) {
        EXPECT_TRUE(same(tree->json(0), *quick)) << tree->json(0).dump() << " vs " << quick->dump();
        EXPECT_TRUE(same(engine::DataTree::fromJson("t.json", *quick).json(0), *quick));
    }
    return true;
}

const std::vector<std::string> kTexts = {
    // Values of every kind, with and without space around them.
    R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}})",
    " \t\r\n[ 1 , 2 ,3 ] \n",
    "[]", "{}", "[[]]", "[{}]", R"("lone string")", "7", "null",
    // Number kinds: unsigned, signed, float, and the edges where nlohmann changes its mind.
    "[0, -0, 1, -1, 0.0, -0.0, 1.5, -2.25, 1e3, 1E3, 1e+3, 1e-3, 2.5e38, 1e38, 3.4028235e38]",
    "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
    "[9223372036854775807, 9223372036854775808, 123456789012345678901234567890]",
    "[1e400, -1e400]", "[1e-400, 4.9e-324, 2.2250738585072014e-308]",
    "[0.1, 0.30000000000000004, 1.7976931348623157e308, 123.456e-7]",
    // Malformed numbers.
    "[01]", "[1.]", "[.5]", "[-]", "[+1]", "[1e]", "[1e+]", "[0x10]", "[1 2]", "[-a]", "[Infinity]", "[NaN]",
    // Strings: escapes, surrogate pairs, UTF-8 of every length, and what nlohmann refuses.
    R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000"])",
    "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF\"]",
    R"(["\ud83d"])", R"(["\ude00"])", R"(["\ud83d\u0041"])", R"(["\x"])", R"(["\u12"])", R"(["\u12g4"])",
    "[\"\xC0\xAF\"]", "[\"\xE0\x80\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xF5\x80\x80\x80\"]",
    "[\"\xC3\"]", "[\"\x80\"]", "[\"\xFF\"]", "[\"tab\there\"]", "[\"new\nline\"]", "[\"\x7F\"]",
    std::string("[\"nul\0inside\"]", 14), R"(["unterminated)",
    // Objects: a repeated key keeps its first place and takes the last value; keys must be strings.
    R"({"z": 1, "a": 2, "z": 3})", R"({"a": {"x": 1}, "a": [2]})", R"({a: 1})", R"({"a" 1})", R"({"a": 1,})",
    R"({"a": 1 "b": 2})", R"({"a":})", R"({,})", R"({"a": 1}})",
    // Arrays and the document's end.
    "[1,]", "[,1]", "[1", "[1]]", "[1] [2]", "[1] x", "",  "   ", "[tru]", "[truex]", "[nul]", "[falsey]",
    // What the damaged-file checks write: cut, zeroed, a flipped first bracket, a byte order mark.
    R"({"pictures": {"a": {"size": 1)", std::string(16, '\0'), R"(Z1, 2])", R"(z"a": 1})", "\xEF\xBB\xBF[1]",
};

TEST(JsonQuickParse, ReadsAsNlohmannReads) {
    int taken = 0;
    for (const std::string& text : kTexts) {
        taken += expectAsNlohmann<nlohmann::json>(text);
        expectAsNlohmann<nlohmann::ordered_json>(text);
        expectTreeAsQuickReader(text);
    }
    EXPECT_GT(taken, 10) << "the quick reader left nearly everything to nlohmann";
}

// What a design record asks of the tree: the last of a repeated key, the keys once each in nlohmann's order,
// items in order with their places, strings with and without escapes.
TEST(JsonQuickParse, TreeFindsMembersAndItemsAsNlohmannHoldsThem) {
    const std::string source = R"({"z": 1, "a": [10, {"k": "v"}, "e\u00e9"], "z": {"q": null}, "m": "plain"})";
    std::string text = source;
    const std::optional<engine::DataTree> read = engine::DataTree::readQuickly("t.json", text, 10);
    ASSERT_TRUE(read);
    for (const engine::DataTree& tree : {*read, engine::DataTree::fromJson("t.json", nlohmann::json::parse(source))}) {
        EXPECT_EQ(tree.name(), "t.json");
        EXPECT_EQ(tree.keys(0), (std::vector<std::string>{"a", "m", "z"}));
        const auto z = tree.member(0, "z");
        ASSERT_TRUE(z);
        EXPECT_EQ(tree.node(*z).kind, engine::DataTree::Kind::Object);
        EXPECT_EQ(tree.keyOf(*z), "z");
        EXPECT_EQ(tree.node(*tree.member(*z, "q")).kind, engine::DataTree::Kind::Null);
        EXPECT_FALSE(tree.member(0, "b"));
        EXPECT_FALSE(tree.member(*z, "z"));
        const auto list = tree.member(0, "a");
        ASSERT_TRUE(list);
        const std::vector<engine::DataTree::Index> items = tree.items(*list);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(tree.node(*list).length, 3u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(tree.positionOf(items[i]), i);
            EXPECT_EQ(tree.node(items[i]).parent, *list);
        }
        EXPECT_EQ(tree.node(items[0]).unsignedValue, 10u);
        EXPECT_EQ(tree.text(*tree.member(items[1], "k")), "v");
        EXPECT_EQ(tree.text(items[2]), "e\xC3\xA9");
        EXPECT_EQ(tree.text(*tree.member(0, "m")), "plain");
    }
}

// Text nested deeper than asked is left to the caller's check, at the depth the check counts.
TEST(JsonQuickParse, DepthIsTheNestingChecksDepth) {
    const std::vector<std::string> texts = {"7", "[]", R"({"a": [1, {"b": "[[["}]})", R"([[[["\\"]]], {}])", std::string(300, '[') + std::string(300, ']')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::size_t depth = engine::jsonNestingDepth(text, 1000);
        EXPECT_TRUE(engine::readJsonQuickly<nlohmann::json>(text, depth));
        EXPECT_TRUE(expectTreeAsQuickReader(text, depth));
        if (depth > 0) {
            EXPECT_FALSE(engine::readJsonQuickly<nlohmann::json>(text, depth - 1));
            EXPECT_FALSE(expectTreeAsQuickReader(text, depth - 1));
        }
    }
}

// Every JSON file the game ships is read the quick way, and reads the same as nlohmann reads it, key order
// included.
TEST(JsonQuickParse, EveryShippedFileReadsAsNlohmannReads) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::assetsRoot())) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        const std::string text = engine::testing::readBytes(entry.path());
        EXPECT_TRUE(expectAsNlohmann<nlohmann::ordered_json>(text));
        EXPECT_TRUE(expectTreeAsQuickReader(text));
    }
    EXPECT_GT(files, 0);
}

}  // namespace
