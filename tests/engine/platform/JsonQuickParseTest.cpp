// The quick reader gives exactly what nlohmann's parser gives: the same values and number kinds for text it
// reads, and nlohmann's own result or error for text it leaves to it.
#include "engine/platform/JsonQuickParse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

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

// nlohmann's outcome: the value, or the text of what it threw.
template <class J>
std::pair<std::optional<J>, std::string> outcome(const std::string& text, J (*parse)(std::string_view)) {
    try {
        return {parse(text), ""};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

template <class J>
void expectAsNlohmann(const std::string& text) {
    SCOPED_TRACE(text.size() > 200 ? text.substr(0, 200) + "..." : text);
    const auto theirs = outcome<J>(text, [](std::string_view t) { return J::parse(t); });
    const auto ours = outcome<J>(text, [](std::string_view t) { return engine::parseJsonQuickly<J>(t); });
    EXPECT_EQ(ours.second, theirs.second);
    ASSERT_EQ(ours.first.has_value(), theirs.first.has_value());
    if (theirs.first) {
        EXPECT_TRUE(same(*ours.first, *theirs.first)) << ours.first->dump() << " vs " << theirs.first->dump();
    }
    const J discarded = engine::parseJsonQuicklyOrDiscard<J>(text);
    EXPECT_EQ(discarded.is_discarded(), !theirs.first.has_value());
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
    for (const std::string& text : kTexts) {
        expectAsNlohmann<nlohmann::json>(text);
        expectAsNlohmann<nlohmann::ordered_json>(text);
    }
}

TEST(JsonQuickParse, DeepNestingIsLeftToNlohmann) {
    for (std::size_t depth : {std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t{2000}}) {
        expectAsNlohmann<nlohmann::json>(std::string(depth, '[') + std::string(depth, ']'));
        expectAsNlohmann<nlohmann::json>(std::string(depth, '['));
    }
}

// Every JSON file the game ships reads the same both ways, key order included.
TEST(JsonQuickParse, EveryShippedFileReadsAsNlohmannReads) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::assetsRoot())) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        expectAsNlohmann<nlohmann::ordered_json>(engine::testing::readBytes(entry.path()));
    }
    EXPECT_GT(files, 0);
}

}  // namespace
