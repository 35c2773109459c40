/*
 * Loads small JSON tables into the shared Texts and checks lookup, the fallback for missing keys
 * and the errors for malformed files. The fixture collects the log lines that reach its sink, so a
 * test can demand silence or count messages. TextTable::parse is also called directly, without a
 * file, and its result for the shipped table is compared with that of nlohmann's parser.
 */
#include "engine/resources/TextTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempFolder.h"

namespace {

using engine::Texts;

class TextTableTest : public engine::testing::EngineFixture {
protected:
    TextTableTest() {
        engine::Debug::setEnabled(false);
        // The missing-key test expects its lines to arrive here although logging has just been
        // disabled.
        engine::Debug::setSink([this](engine::LogType, std::string_view line) { logs.emplace_back(line); });
    }
    ~TextTableTest() override {
        // The sink writes to logs through this, so it has to go before the members are destroyed.
        engine::Debug::setSink(nullptr);
        engine::Debug::setEnabled(true);
    }
    std::filesystem::path write(const std::string& name, const std::string& content) {
        const std::filesystem::path file = folder / name;
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a test loads it.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    engine::testing::TempFolder folder;
    std::vector<std::string> logs;
};

TEST_F(TextTableTest, TextsAreFoundByKey) {
    Texts::load(write("en.json", R"({"title": "Rollbound", "tip": "Roll \u00e9 the die", "empty": ""})"));
    EXPECT_EQ(Texts::get("title"), "Rollbound");
    EXPECT_EQ(Texts::get("tip"), "Roll \xC3\xA9 the die");
    EXPECT_EQ(Texts::get("empty"), "");
    EXPECT_TRUE(logs.empty());
}

TEST_F(TextTableTest, AMissingKeyShowsTheKeyAndIsLoggedOncePerKey) {
    Texts::load(write("en.json", R"({"title": "Rollbound"})"));
    // The two missing keys alternate, so six misses must give just two lines. Remembering only the
    // last missing key would log all six.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Texts::get("lobby.title"), "lobby.title");
        EXPECT_EQ(Texts::get("shop.title"), "shop.title");
    }
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("\"lobby.title\""), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("\"shop.title\""), std::string::npos) << logs[1];
}

TEST_F(TextTableTest, ABrokenFileIsAnErrorNamingTheFileAndTheFault) {
    struct Case {
        const char* content;
        const char* fault;
    };
    // The faults in turn: text cut off, a top level that is an array, a number as value, and an
    // object as value. The same file is overwritten for each case.
    for (const Case& c : {Case{"{\"title\": \"Roll", "not JSON"}, Case{"[\"title\"]", "not one object"},
                          Case{"{\"count\": 3}", "\"count\" is not a text"},
                          Case{"{\"nested\": {\"a\": \"b\"}}", "\"nested\" is not a text"}}) {
        const std::filesystem::path file = write("broken.json", c.content);
        try {
            Texts::load(file);
            ADD_FAILURE() << "accepted " << c.content;
        } catch (const engine::TextTableError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
    // A file that is not there raises the same error type as broken content.
    EXPECT_THROW(Texts::load(folder / "absent.json"), engine::TextTableError);
}

// As nlohmann's map reads a table: the last of a repeated key counts, a bad value replaced later is no fault,
// and of two bad values the first in key order is named.
TEST_F(TextTableTest, ARepeatedKeyReadsAsItsLastValue) {
    using Entries = engine::TextTable::Entries;
    EXPECT_EQ(engine::TextTable::parse(R"({"b": "1", "a": "2", "b": "3"})", "en.json"), (Entries{{"a", "2"}, {"b", "3"}}));
    // The number given first for "b" is replaced by a text, so parse must not fail as soon as it
    // meets the number.
    EXPECT_EQ(engine::TextTable::parse(R"({"b": 1, "a": "2", "b": "3"})", "en.json"), (Entries{{"a", "2"}, {"b", "3"}}));
    try {
        // Three keys end with a bad value: "z", "c" and "b", whose good text is replaced by 2. In
        // key order "b" comes first, so it is the one named.
        engine::TextTable::parse(R"({"z": 1, "b": "ok", "c": [], "b": 2})", "en.json");
        ADD_FAILURE() << "accepted a table with values that are no texts";
    } catch (const engine::TextTableError& e) {
        EXPECT_NE(std::string(e.what()).find("\"b\" is not a text"), std::string::npos) << e.what();
    }
}

// Guards the real data file: it has to load, and the key "loading.title" has to stay in it.
TEST_F(TextTableTest, TheShippedTableIsReadable) {
    Texts::load(Texts::defaultFile());
    EXPECT_EQ(Texts::get("loading.title"), "Rollbound");
    EXPECT_TRUE(logs.empty());
}

// The table is read by the quick reader; every text of the shipped file reads as nlohmann reads it.
TEST_F(TextTableTest, TheShippedTableReadsAsNlohmannReadsIt) {
    // Both parsers get the same string, read in binary mode so that no line ending is changed on
    // the way.
    std::ifstream in(Texts::defaultFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json theirs = nlohmann::json::parse(text.str());
    engine::TextTable::Entries expected;
    // get throws if a value is not a string, so a wrong type in the shipped file fails here as
    // well.
    for (const auto& [key, value] : theirs.items()) expected.emplace(key, value.get<std::string>());
    EXPECT_EQ(engine::TextTable::parse(text.str(), "en.json"), expected);
}

}  // namespace
