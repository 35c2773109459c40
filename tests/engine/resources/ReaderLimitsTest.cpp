// The engine's readers of shipped data on hostile text: each refuses what passes its stated limit with an
// error naming the limit, and a number too large for a double (no parse error to nlohmann, which throws
// another kind) is still a clear error of the reader.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/platform/Json.h"
#include "engine/resources/ArtTable.h"
#include "engine/resources/DesignData.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"

namespace {

// The message of what the reader threw, or "" when it threw nothing.
using Reader = std::function<void(const std::string&)>;
// Catches std::runtime_error alone. The exceptions of nlohmann derive from std::exception instead,
// so one that escapes a reader fails the test rather than passing as a refusal.
std::string refusal(const Reader& read, const std::string& text) {
    try {
        read(text);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Valid JSON of exactly this depth: 3 gives [[[]]].
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// Trailing spaces are legal in JSON, so the size is the one thing that can be refused. The size
// must not be below that of json, or the unsigned subtraction wraps.
std::string padded(const std::string& json, std::size_t size) { return json + std::string(size - json.size(), ' '); }

// Asks for the records as well, so a limit checked there counts like one checked while parsing.
const Reader designFile = [](const std::string& t) { engine::DataFile::parse("heroes.json", t).records(); };
const Reader textTable = [](const std::string& t) { engine::TextTable::parse(t, "en.json"); };
const Reader artTable = [](const std::string& t) { engine::ArtTable::parse(t, "art/pictures.json"); };
const Reader skeleton = [](const std::string& t) { engine::SkeletonData::parse(t, "anim/hero.json"); };

TEST(ReaderLimits, RefusalsNameWhatWasTooBig) {
    using engine::DataFile;
    std::string longList = "[";
    // With <= the loop runs once past the limit: 0 to 10000 makes 10001 items.
    for (std::size_t i = 0; i <= DataFile::kMaxListLength; ++i) longList += i ? ",{}" : "{}";
    longList += "]";
    std::string longField = R"([{"list":[)";
    for (std::size_t i = 0; i <= DataFile::kMaxListLength; ++i) longField += i ? ",1" : "1";
    longField += "]}]";
    // The outer list holds one record, so here the limit is met by the list inside a field, when
    // that field is read.
    const Reader designField = [](const std::string& t) { engine::DataFile::parse("heroes.json", t).records()[0].list<int>("list"); };

    struct Case {
        const char* name;
        // A reference, so it must name a Reader that outlives the table. A lambda written in the
        // table would become a temporary and leave this dangling.
        const Reader& read;
        std::string text;
        std::string message;  // a part of the error
    };
    // The inputs pass a limit by as little as possible where they can, such as 4194304 + 1 bytes
    // or 32 + 1 levels. The art numbers are 2^32 + 1 and 2^32 + 8, which wrap to 1 and 8 in 32
    // bits and would look valid. 1e300 fits a double but not a float, while 1e999 fits neither, so
    // they end in different errors.
    const std::vector<Case> cases = {
        {"design file size", designFile, padded("[]", DataFile::kMaxFileBytes + 1), "4194305 bytes, more than the 4194304 allowed"},
        {"design nesting", designFile, nested(DataFile::kMaxDepth + 1), "nested more than 32 deep"},
        {"design record count", designFile, longList, "heroes.json: 10001 items, more than the 10000 allowed"},
        {"design list field", designField, longField, "field \"list\": 10001 items, more than the 10000 allowed"},
        {"design number overflow", designFile, "[1e999]", "heroes.json: invalid JSON: number overflow"},
        {"text table size", textTable, padded("{}", engine::TextTable::kMaxFileBytes + 1), "1048577 bytes, more than the 1048576 allowed"},
        {"text length", textTable, R"({"tip":")" + std::string(engine::TextTable::kMaxTextBytes + 1, 'a') + "\"}",
         "the text of \"tip\" holds 4097 bytes, more than the 4096 allowed"},
        {"text table nesting", textTable, nested(engine::TextTable::kMaxDepth + 1), "nested too deep"},
        {"text table number overflow", textTable, R"({"a": 1e999})", "not JSON"},
        {"art table size", artTable, padded("{}", engine::ArtTable::kMaxFileBytes + 1), "4194305 bytes, more than the 4194304 allowed"},
        {"art table nesting", artTable, nested(engine::ArtTable::kMaxDepth + 1), "nested too deep"},
        // Read as an int first, these passed as 1 pip and 8 pixels; the width cast a double past a float's range.
        {"art pips past an int", artTable, R"({"pictures": {"a": {"pips": 4294967297}}})", "field \"pips\": expected 1 to 6"},
        {"art size past an int", artTable, R"({"pictures": {"a": {"glyphs": "x", "size": 4294967304}}})", "field \"size\": expected 8 to 256"},
        {"art width past a float", artTable, R"({"pictures": {"a": {"glyphs": "x", "outlineWidth": 1e300}}})",
         "field \"outlineWidth\": expected 0 to 0.5"},
        {"animation data size", skeleton, padded("{}", engine::SkeletonData::kMaxFileBytes + 1), "1048577 bytes, more than the 1048576 allowed"},
        {"animation data nesting", skeleton, nested(engine::SkeletonData::kMaxDepth + 1), "nested too deep"},
        {"animation duration past a float", skeleton, R"({"figure": "hero", "animations": [{"name": "idle", "duration": 1e300}]})",
         "must be within a float's range"},
        {"animation number overflow", skeleton, R"({"figure": "hero", "animations": [{"name": "idle", "duration": 1e999}]})", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = refusal(c.read, c.text);
        // A reader that accepts the text gives "", in which no expected part is found, so a
        // missing refusal fails here too.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// The counterpart of the test above: the same texts, one item or byte shorter, must give no error.
// Together they pin each of these limits to its exact value, so a check with >= in place of >
// would fail here.
TEST(ReaderLimits, TextAtEachLimitStillReads) {
    using engine::DataFile;
    std::string longList = "[";
    // With < the loop stops at exactly 10000 items.
    for (std::size_t i = 0; i < DataFile::kMaxListLength; ++i) longList += i ? ",{}" : "{}";
    longList += "]";
    EXPECT_EQ(refusal(designFile, longList), "");
    EXPECT_EQ(refusal(designFile, padded("[]", DataFile::kMaxFileBytes)), "");
    EXPECT_EQ(refusal(textTable, R"({"tip":")" + std::string(engine::TextTable::kMaxTextBytes, 'a') + "\"}"), "");
    EXPECT_EQ(refusal(textTable, padded("{}", engine::TextTable::kMaxFileBytes)), "");
}

TEST(ReaderLimits, JsonTooDeepToWriteBackIsRefusedBeforeParsing) {
    struct Case {
        std::string text;
        std::size_t depth;
    };
    // Objects and lists both count as a level, so the third text is 4 deep. Brackets inside
    // strings don't count, and an escaped quote doesn't end the string. Closing brackets without a
    // partner must not push the depth below zero: "]]][" is still 1 deep.
    const std::vector<Case> depths = {
        {"1", 0}, {"[]", 1}, {R"({"a":[{"b":[]}]})", 4}, {R"(["[[[[", "\"[[["])", 1}, {"]]][", 1}, {nested(3), 3},
    };
    for (const auto& c : depths) EXPECT_EQ(engine::jsonNestingDepth(c.text), c.depth) << c.text;

    // Writing such a value back recursed once per level, past the end of the stack.
    std::string error;
    // The depth has to be measured without recursing, as 200000 levels would exhaust the stack in
    // the check itself.
    EXPECT_FALSE(engine::tryParseJson(nested(200000), &error));
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
    // Exactly the limit still parses, and the error pointer may be left out.
    EXPECT_TRUE(engine::tryParseJson(nested(engine::kMaxJsonDepth)));
}

}  // namespace
