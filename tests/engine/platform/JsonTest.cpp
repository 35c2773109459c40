/*
 * Runs two sample records through the typed JSON layer and back. Text goes in through fromJson or
 * fromJsonInto and comes out through toJson, while tryParseJson and the Value forms work on the
 * Json tree between the two. The tests pin down key order, what a missing field becomes, exact
 * integers, shortest floats and the errors for bad input. They share no state, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

using engine::Json;

namespace shop {
// The gap before 7 lets the tests tell a value from a position: Hero must be written as 7, not as
// 2, its place in the list.
enum class RewardType { Gold = 0, Gem = 1, Hero = 7 };

struct PackageItem {
    RewardType rewardType = RewardType::Gold;
    int amount = 1;
};
ENGINE_JSON_RECORD(PackageItem, rewardType, amount)

struct Offer {
    std::string name = "unnamed";
    std::optional<std::string> note;
    std::int64_t id = 0;
    float price = 0.99f;
    bool bought = false;
    std::vector<PackageItem> items;
    std::map<std::string, int> limits;
    std::map<RewardType, std::vector<int>> byType;
    Json extra;
};
// The order of the names here is the order in which toJson writes the keys, so moving one changes
// the exact text the round trip test expects.
ENGINE_JSON_RECORD(Offer, name, note, id, price, bought, items, limits, byType, extra)
}  // namespace shop

using shop::Offer;
using shop::PackageItem;
using shop::RewardType;

TEST(Json, NestedRecordRoundTripInDeclarationOrder) {
    Offer offer;
    offer.name = "Starter";
    offer.id = 9007199254740993;  // 2^53 + 1: lost by any trip through a double
    offer.price = 4.99f;
    offer.bought = true;
    offer.items = {{RewardType::Gem, 50}, {RewardType::Hero, 1}};
    offer.limits = {{"daily", 3}};
    offer.byType = {{RewardType::Hero, {4, 5}}};
    offer.extra = Json::parse(R"({"z":1,"a":[true,null]})");

    std::string text = engine::toJson(offer);
    // The unset note has no key in this text, and the map keyed by RewardType writes its key as
    // the quoted integer "7".
    EXPECT_EQ(text,
              R"({"name":"Starter","id":9007199254740993,"price":4.99,"bought":true,)"
              R"("items":[{"rewardType":1,"amount":50},{"rewardType":7,"amount":1}],)"
              R"("limits":{"daily":3},"byType":{"7":[4,5]},"extra":{"z":1,"a":[true,null]}})");

    std::string error;
    auto back = engine::fromJson<Offer>(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "Starter");
    EXPECT_FALSE(back->note.has_value());
    EXPECT_EQ(back->id, 9007199254740993);
    EXPECT_EQ(back->price, 4.99f);
    EXPECT_TRUE(back->bought);
    ASSERT_EQ(back->items.size(), 2u);
    EXPECT_EQ(back->items[1].rewardType, RewardType::Hero);
    EXPECT_EQ(back->items[0].amount, 50);
    EXPECT_EQ(back->limits.at("daily"), 3);
    EXPECT_EQ(back->byType.at(RewardType::Hero), (std::vector<int>{4, 5}));
    EXPECT_EQ(back->extra.dump(), R"({"z":1,"a":[true,null]})");  // a general map keeps its order
}

// An unset optional leaves its key out, while an empty string keeps it; on reading, null counts as
// unset.
TEST(Json, AbsentTextDiffersFromEmptyText) {
    Offer offer;
    EXPECT_EQ(engine::toJsonValue(offer).contains("note"), false);
    offer.note = "";
    EXPECT_EQ(engine::toJsonValue(offer)["note"], "");

    auto empty = engine::fromJson<Offer>(R"({"note":""})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->note, std::optional<std::string>(""));
    auto null = engine::fromJson<Offer>(R"({"note":null})");
    ASSERT_TRUE(null);
    EXPECT_FALSE(null->note.has_value());
}

TEST(Json, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
    auto offer = engine::fromJson<Offer>(R"({"id":12,"colour":"red","items":[{"amount":5}]})");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->id, 12);
    EXPECT_EQ(offer->name, "unnamed");
    EXPECT_EQ(offer->price, 0.99f);
    ASSERT_EQ(offer->items.size(), 1u);
    EXPECT_EQ(offer->items[0].rewardType, RewardType::Gold);
    EXPECT_EQ(offer->items[0].amount, 5);

    // fromJsonInto starts from what the target already holds, not from the record's defaults, so
    // name stays "kept" instead of going back to "unnamed".
    Offer existing;
    existing.name = "kept";
    existing.id = 1;
    ASSERT_TRUE(engine::fromJsonInto(R"({"id":2})", existing));
    EXPECT_EQ(existing.name, "kept");
    EXPECT_EQ(existing.id, 2);
}

TEST(Json, FailuresAreDetectedAndNamed) {
    struct Case {
        const char* text;
        const char* messagePart;
    };
    // An error inside the record carries the path to the value at fault, with array places counted
    // from zero: when the first item reads well and the second holds 2.5, the path is
    // items[1].amount. 3000000000 is refused because a 32-bit int ends at 2147483647.
    const Case cases[] = {
        {R"({"id":"12"})", "id: expected integer, got string"},
        {R"({"price":"cheap"})", "price: expected number, got string"},
        {R"({"bought":1})", "bought: expected boolean, got integer"},
        {R"({"name":5})", "name: expected string, got integer"},
        {R"({"items":{"amount":1}})", "items: expected array, got object"},
        {R"({"items":[{"amount":1},{"amount":2.5}]})", "items[1].amount: expected integer"},
        {R"({"items":[{"amount":1},{"amount":3000000000}]})", "items[1].amount: integer 3000000000 out of range"},
        {R"({"byType":{"gem":[1]}})", R"(byType["gem"]: key "gem" is not an integer)"},
        {R"({"limits":{"daily":true}})", R"(limits["daily"]: expected integer, got boolean)"},
        {R"([1,2])", "expected object, got array"},
        {R"("Starter")", "expected object, got string"},
        {"", "parse"},
        {"{\"id\":1", "parse"},
        {"not json at all", "parse"},
        {"{\"id\":1} trailing", "parse"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::fromJson<Offer>(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << c.text << " -> " << error;
    }
}

// name comes before id in both the record and the text, so a reader that wrote straight into the
// target would have changed name by the time id failed.
TEST(Json, FailedReadIntoLeavesTheValueAlone) {
    Offer existing;
    existing.id = 7;
    existing.name = "kept";
    std::string error;
    EXPECT_FALSE(engine::fromJsonInto(R"({"name":"changed","id":"x"})", existing, &error));
    EXPECT_EQ(existing.name, "kept");
    EXPECT_EQ(existing.id, 7);
    EXPECT_FALSE(error.empty());
}

TEST(Json, IntegersAreExactOverTheirWholeRange) {
    Json json = {{"low", std::numeric_limits<std::int64_t>::min()}, {"high", std::numeric_limits<std::uint64_t>::max()}};
    auto text = engine::dumpJson(json);
    EXPECT_EQ(text, R"({"low":-9223372036854775808,"high":18446744073709551615})");
    auto parsed = engine::tryParseJson(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(engine::fromJsonValue<std::int64_t>((*parsed)["low"]), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(engine::fromJsonValue<std::uint64_t>((*parsed)["high"]), std::numeric_limits<std::uint64_t>::max());
    // 2^64 - 1 does not fit a signed 64-bit integer, nor a negative number an unsigned one; both
    // come back empty instead of wrapping round.
    EXPECT_FALSE(engine::fromJsonValue<std::int64_t>((*parsed)["high"]));
    EXPECT_FALSE(engine::fromJsonValue<std::uint64_t>((*parsed)["low"]));
    EXPECT_EQ(engine::fromJsonValue<int>(Json(5.0)), 5);  // whole numbers written as reals
    EXPECT_FALSE(engine::fromJsonValue<std::int64_t>(Json(9223372036854775808.0)));  // 2^63 is one past the top
    // A plain cast would turn 256 into 0 and -1 into 255.
    EXPECT_FALSE(engine::fromJsonValue<std::uint8_t>(Json(256)));
    EXPECT_FALSE(engine::fromJsonValue<std::uint8_t>(Json(-1)));
}

TEST(Json, FloatsUseTheirShortestTextAndRoundTrip) {
    // Among these are negative zero, the smallest and largest positive floats, and 2^24 + 1, which
    // already becomes 16777216 as a float literal.
    for (float f : {0.1f, 4.99f, 123.5f, -0.0f, 1e-45f, 3.4028235e38f, 16777217.0f, 0.3f}) {
        std::string text = engine::toJson(f);
        auto back = engine::fromJson<float>(text);
        ASSERT_TRUE(back) << text;
        // The bits are compared because == takes -0.0f and 0.0f as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << text;
    }
    EXPECT_EQ(engine::toJson(0.1f), "0.1");
    EXPECT_EQ(engine::toJson(123.5), "123.5");
    EXPECT_EQ(engine::toJson(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_FALSE(engine::fromJson<float>("1e300"));  // beyond float: an error, not infinity
    // The largest float is about 3.40282347e38, and values from about 3.40282357e38 up round to
    // infinity, so this one is just over the edge.
    EXPECT_FALSE(engine::fromJson<float>("3.4028236e38"));
    EXPECT_TRUE(engine::fromJson<double>("1e300"));
}

TEST(Json, GeneralValuesParseAndDumpSafely) {
    auto value = engine::tryParseJson(R"({"b":1,"a":{"x":[1,2.5,"t",false,null]}})");
    ASSERT_TRUE(value);
    EXPECT_EQ(engine::dumpJson(*value), R"({"b":1,"a":{"x":[1,2.5,"t",false,null]}})");
    EXPECT_EQ(engine::jsonTypeName((*value)["a"]["x"]), "array");

    std::string error;
    EXPECT_FALSE(engine::tryParseJson("{'single':1}", &error));
    EXPECT_FALSE(error.empty());

    // Invalid UTF-8 would make the library throw while writing; here it is replaced.
    Json bad = std::string("caf\xC3", 4);
    // The byte C3 opens a two-byte character whose second byte never comes; EF BF BD, the UTF-8
    // form of U+FFFD, stands in its place.
    EXPECT_NO_THROW(EXPECT_EQ(engine::dumpJson(bad), "\"caf\xEF\xBF\xBD\""));

    auto map = engine::fromJson<std::map<std::string, Json>>(R"({"n":1,"s":"t"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("s"), "t");
}

TEST(Json, EnumsAreTheirIntegerValue) {
    EXPECT_EQ(engine::toJson(RewardType::Hero), "7");
    EXPECT_EQ(engine::fromJson<RewardType>("1"), RewardType::Gem);
    EXPECT_FALSE(engine::fromJson<RewardType>("\"Gem\""));
}
