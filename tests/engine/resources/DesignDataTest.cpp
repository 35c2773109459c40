/*
 * Checks how design data goes from JSON text to typed fields, and how precisely errors name the
 * place at fault. Text is parsed into a DataFile, which gives out DataRecords, and the small Hero
 * reader here pulls fields from them as game code would. Two helpers build JSON for heroes that
 * are valid but for one field, so a test case can provoke a single error. Expected messages are
 * compared in full wherever possible, so rewording an error means changing the table here.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/resources/DesignData.h"

using namespace engine;
using engine::testing_support::TempAssets;

namespace {

struct Skill {
    int id;
    float damage;
};

struct Hero {
    int id;
    std::string name;
    float speed;
    bool ranged;
    int hp;
    float attack;
    std::vector<std::string> tags;
    std::vector<Skill> skills;
};

// Fields are read in a fixed order and the first bad one throws, so the order decides which error
// a record with several faults reports. The id, name, stats and hp are required; the rest fall
// back to a default or an empty list.
Hero readHero(const DataRecord& r) {
    Hero hero{};
    hero.id = r.required<int>("id");
    hero.name = r.required<std::string>("name");
    hero.speed = r.optional<float>("speed", 1.0f);
    hero.ranged = r.optional<bool>("ranged", false);
    // Errors from the nested record carry the outer place too, as in: field "stats": field "hp":
    // required field is missing.
    DataRecord stats = r.record("stats");
    hero.hp = stats.required<int>("hp");
    hero.attack = stats.optional<float>("attack", 0.0f);
    hero.tags = r.optionalList<std::string>("tags");
    for (const DataRecord& s : r.optionalRecords("skills")) hero.skills.push_back({s.required<int>("id"), s.required<float>("damage")});
    return hero;
}

// One bad record throws out of the whole read; no partial list is returned.
std::vector<Hero> readHeroes(const DataFile& file) {
    std::vector<Hero> heroes;
    for (const DataRecord& r : file.records()) heroes.push_back(readHero(r));
    return heroes;
}

// A valid hero with one field replaced by raw JSON (or dropped when `value` is empty).
std::string hero(int id, const std::string& field = "", const std::string& value = "") {
    // These three fields are enough for readHero to succeed. A field outside them, such as speed,
    // is added at the end: hero(12, "speed", "2") ends in "stats": {"hp": 10}, "speed": 2}.
    std::string fields[][2] = {{"id", std::to_string(id)}, {"name", "\"h" + std::to_string(id) + "\""},
                               {"stats", "{\"hp\": 10}"}};
    std::string text = "{";
    bool replaced = false;
    for (auto& [name, json] : fields) {
        if (name == field) {
            // Set before the check for an empty value, so that a dropped field isn't added again
            // after the loop.
            replaced = true;
            if (value.empty()) continue;
            json = value;
        }
        // A length of 1 means only the opening brace is there. Testing the text, not the index,
        // keeps the commas right when id is dropped.
        if (text.size() > 1) text += ", ";
        text += "\"" + name + "\": " + json;
    }
    // Nothing was dropped if this runs, so three fields precede it and the leading comma is valid.
    if (!replaced && !field.empty()) text += ", \"" + field + "\": " + value;
    return text + "}";
}

std::string list(std::initializer_list<std::string> records) {
    std::string text = "[";
    // Puts each record on a line of its own, with a comma before all but the first.
    for (const auto& r : records) text += (text.size() > 1 ? ",\n" : "\n") + r;
    return text + "\n]";
}

}  // namespace

TEST(DesignData, ReadsRecordsNestedRecordsListsAndDefaults) {
    auto file = DataFile::parse("heroes.json", R"([
        {"id": 12, "name": "Archer", "speed": 2.5, "ranged": true, "stats": {"hp": 40, "attack": 7},
         "tags": ["fast", "elf"], "skills": [{"id": 1, "damage": 3}, {"id": 2, "damage": 4.5}]},
        {"id": 13.0, "name": "Knight", "speed": null, "stats": {"hp": 90}}
    ])");
    auto heroes = readHeroes(file);
    ASSERT_EQ(heroes.size(), 2u);

    const Hero& archer = heroes[0];
    EXPECT_EQ(archer.id, 12);
    EXPECT_EQ(archer.name, "Archer");
    EXPECT_EQ(archer.speed, 2.5f);
    EXPECT_TRUE(archer.ranged);
    EXPECT_EQ(archer.hp, 40);
    EXPECT_EQ(archer.attack, 7.0f);  // an integer reads as a float
    EXPECT_EQ(archer.tags, (std::vector<std::string>{"fast", "elf"}));
    ASSERT_EQ(archer.skills.size(), 2u);
    EXPECT_EQ(archer.skills[1].id, 2);
    EXPECT_EQ(archer.skills[1].damage, 4.5f);

    const Hero& knight = heroes[1];
    EXPECT_EQ(knight.id, 13);          // a whole number written with a fraction part
    EXPECT_EQ(knight.speed, 1.0f);     // null reads as absent
    EXPECT_FALSE(knight.ranged);
    EXPECT_EQ(knight.attack, 0.0f);
    EXPECT_TRUE(knight.tags.empty());
    EXPECT_TRUE(knight.skills.empty());
}

TEST(DesignData, SixtyFourBitIntegersAndDoublesKeepTheirRange) {
    // The DataFile is a temporary that is gone after this statement, so the root record must stay
    // usable without it.
    auto root = DataFile::parse("wide.json", R"({"xp": 9000000000, "low": -9223372036854775808, "ratio": 0.1})").root();
    EXPECT_EQ(root.required<std::int64_t>("xp"), 9000000000LL);
    EXPECT_EQ(root.required<std::int64_t>("low"), INT64_MIN);
    // Reading through a float would lose digits and no longer equal the double 0.1.
    EXPECT_EQ(root.required<double>("ratio"), 0.1);
    // 9000000000 is past the 2147483647 of a 32-bit int; it must throw, not wrap.
    EXPECT_THROW(root.required<int>("xp"), DesignDataError);
}

TEST(DesignData, MalformedInputsNameTheFileTheRecordAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // the whole message, or its start when it ends in "..."
    };
    const Case cases[] = {
        {"trailing comma", "[{\"id\": 1,}]", "heroes.json: invalid JSON at line 1, column 11: ..."},
        {"missing comma on line 3", "[\n  {\"id\": 1},\n  {\"id\": 2 \"name\": \"x\"}\n]",
         "heroes.json: invalid JSON at line 3, column 17: ..."},
        {"empty file", "", "heroes.json: invalid JSON at line 1, column 1: ..."},
        {"not a list", hero(1), "heroes.json: expected a list of records, found an object"},
        {"record not an object", list({hero(1), "5"}), "heroes.json: record 1: expected an object, found 5"},
        {"missing id", list({hero(1, "id")}), "heroes.json: record 0: field \"id\": required field is missing"},
        {"wrong type", list({hero(1), hero(2), hero(3), hero(12, "speed", "\"fast\"")}),
         "heroes.json: record 3 (id 12): field \"speed\": expected a number, found \"fast\""},
        {"fractional integer", list({hero(1, "id", "1.5")}),
         "heroes.json: record 0: field \"id\": expected an integer, found 1.5"},
        {"integer out of range", list({hero(1, "id", "3000000000")}),
         "heroes.json: record 0 (id 3000000000): field \"id\": 3000000000 is out of range for an integer field"},
        {"float out of range", list({hero(4, "speed", "1e300")}),
         "heroes.json: record 0 (id 4): field \"speed\": 1e+300 is out of range for a number field"},
        {"null required", list({hero(5, "name", "null")}),
         "heroes.json: record 0 (id 5): field \"name\": required field is null"},
        {"number for a string", list({hero(5, "name", "7")}),
         "heroes.json: record 0 (id 5): field \"name\": expected a string, found 7"},
        {"number for a boolean", list({hero(6, "ranged", "1")}),
         "heroes.json: record 0 (id 6): field \"ranged\": expected true or false, found 1"},
        {"nested field missing", list({hero(7, "stats", "{\"attack\": 2}")}),
         "heroes.json: record 0 (id 7): field \"stats\": field \"hp\": required field is missing"},
        {"nested record missing", list({hero(7, "stats")}),
         "heroes.json: record 0 (id 7): field \"stats\": required field is missing"},
        {"list for a record", list({hero(8, "stats", "[1]")}),
         "heroes.json: record 0 (id 8): field \"stats\": expected an object, found a list"},
        {"bad item of a record list", list({hero(9, "skills", R"([{"id": 6, "damage": 1}, {"id": 7, "damage": true}])")}),
         "heroes.json: record 0 (id 9): field \"skills\": item 1 (id 7): field \"damage\": expected a number, found true"},
        {"record list not a list", list({hero(9, "skills", "{}")}),
         "heroes.json: record 0 (id 9): field \"skills\": expected a list, found an object"},
        {"bad item of a value list", list({hero(10, "tags", R"(["a", "b", 4])")}),
         "heroes.json: record 0 (id 10): field \"tags\": item 2: expected a string, found 4"},
        {"string id named in quotes", list({hero(1, "id", "\"slime\"")}),
         "heroes.json: record 0 (id \"slime\"): field \"id\": expected an integer, found \"slime\""},
        {"repeated key, the last counts", list({R"({"id": 1, "name": "a", "stats": {"hp": 1}, "id": "x"})"}),
         "heroes.json: record 0 (id \"x\"): field \"id\": expected an integer, found \"x\""},
        {"repeated nested key", list({hero(2), R"({"id": 3, "name": "b", "stats": {"hp": 1}, "stats": [4]})"}),
         "heroes.json: record 1 (id 3): field \"stats\": expected an object, found a list"},
    };
    for (const Case& c : cases) {
        // Behind a byte order mark the text is nlohmann's to read, and the places named must not change.
        for (const std::string& text : {c.text, "\xEF\xBB\xBF" + c.text}) {
            // Cases ending in "..." name a line and column of broken JSON and run without the mark
            // only.
            if (text != c.text && c.message.ends_with("...")) continue;
            try {
                // Parsing alone isn't enough, since wrong or missing fields come to light when
                // readHero asks for them.
                readHeroes(DataFile::parse("heroes.json", text));
                ADD_FAILURE() << c.what << ": no error";
            } catch (const DesignDataError& e) {
                std::string message = e.what();
                if (c.message.ends_with("...")) {
                    // Cuts off the three dots and compares the start, leaving the wording of the
                    // JSON library's reason open.
                    std::string head = c.message.substr(0, c.message.size() - 3);
                    EXPECT_TRUE(message.starts_with(head)) << c.what << ": " << message;
                    // Something must follow the head, or the error would give a place without a
                    // cause.
                    EXPECT_GT(message.size(), head.size()) << c.what << ": the reason is missing";
                } else {
                    EXPECT_EQ(message, c.message) << c.what << (text == c.text ? "" : " (after a byte order mark)");
                }
            }
        }
    }
}

TEST(DesignData, GameChecksFailWithTheSamePlace) {
    // The records outlive the temporary DataFile they came from and must still be able to name the
    // file in their errors.
    auto records = DataFile::parse("enemies.json", R"([{"id": 3, "type": "Flying"}])").records();
    try {
        // Lets game code report a value that is valid JSON but means nothing to the game, with the
        // same place as the reader's own errors. It must throw; reaching FAIL() means it returned.
        records[0].failField("type", "unknown value \"Flying\"");
        FAIL();
    } catch (const DesignDataError& e) {
        EXPECT_STREQ(e.what(), "enemies.json: record 0 (id 3): field \"type\": unknown value \"Flying\"");
    }
    try {
        records[0].record("missing");
        FAIL();
    } catch (const DesignDataError& e) {
        EXPECT_STREQ(e.what(), "enemies.json: record 0 (id 3): field \"missing\": required field is missing");
    }
    // The optional form gives an empty result for the same absent field that record() just threw
    // on.
    EXPECT_FALSE(records[0].optionalRecord("missing").has_value());
    // Blames the record as a whole, with no field.
    EXPECT_THROW(records[0].fail("duplicate id"), DesignDataError);
}

TEST(DesignData, FindsRecordsByIntegerOrStringId) {
    auto file = DataFile::parse("units.json", R"([{"id": 4}, {"id": "slime"}, {"name": "no id"}, {"id": 40}])");
    // The id is passed as text and must match in full: "40" finds the integer 40 in record 3, not
    // the 4 in record 0. The record without an id is passed over.
    ASSERT_TRUE(file.findById("40").has_value());
    EXPECT_EQ(file.findById("40")->where(), "units.json: record 3 (id 40)");
    EXPECT_EQ(file.findById("slime")->where(), "units.json: record 1 (id \"slime\")");
    EXPECT_FALSE(file.findById("5").has_value());
    // An empty id must not match the record that has none.
    EXPECT_FALSE(file.findById("").has_value());
}

TEST(DesignData, OpensFilesOfTheDataFolderAndNamesThoseItCannot) {
    // Must exist before any file is opened, as it provides the folder that the names below are
    // looked up in.
    TempAssets assets;
    // Written under data/ but opened by its bare name, so names are relative to the data folder.
    assets.write("data/heroes.json", list({hero(1), hero(2)}));
    auto file = DataFile::open("heroes.json");
    EXPECT_EQ(file.name(), "heroes.json");
    EXPECT_EQ(readHeroes(file).size(), 2u);

    try {
        DataFile::open("stages.json");
        FAIL();
    } catch (const DesignDataError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("stages.json: cannot open ")) << e.what();
    }
    // This file exists and holds a valid list, so the refusal below can come only from the path
    // leaving the data folder.
    assets.write("secret.json", "[]");
    EXPECT_THROW(DataFile::open("../secret.json"), DesignDataError);
    EXPECT_THROW(DataFile::open(""), DesignDataError);
}
