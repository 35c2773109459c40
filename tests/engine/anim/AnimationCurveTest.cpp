/*
 * Checks animation curves from three sides: the value at a given time, the rules that keys must
 * meet, and reading and writing them as JSON or design data. A curve is a list of keys with time,
 * value, in tangent and out tangent, and the same key rules apply however it is built. What
 * differs is the failure: the constructor throws, the JSON reader returns nothing and fills an
 * error text, and design data throws an error that also names the file and field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/platform/Json.h"
#include "engine/resources/DesignData.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A small record with a curve next to a plain field, so that the tests can see the curve read as
// part of a larger object and its name put in front of the errors.
struct Holder {
    AnimationCurve curve;
    int speed = 0;
};
ENGINE_JSON_RECORD(Holder, curve, speed)

// A hop: 0 at both ends, slopes 4 and -4, so the segment is 4s(1 - s) and peaks at 1.
AnimationCurve hop() { return AnimationCurve({{0, 0, 0, 4}, {1, 0, -4, 0}}); }

TEST(AnimationCurves, EvaluateAgainstHandComputedValues) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Keys are written as time, value, in tangent, out tangent, with missing tangents 0. Outside
    // the keys the nearest end value is held. An infinite tangent on either side of a segment
    // turns it into a step that keeps the first value until the next key's exact time: 1 at 0.99
    // and 5 at 1. For the span of 2, the four Hermite terms are 1.6875 + 0.28125 + 0.9375 -
    // 0.09375 = 2.8125.
    const Case cases[] = {
        {"linear middle", AnimationCurve::linear(0, 0, 1, 1), 0.5f, 0.5f},
        {"linear quarter", AnimationCurve::linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear over a longer span", AnimationCurve::linear(0, 2, 2, 6), 1, 4},
        {"linear given backwards", AnimationCurve::linear(2, 6, 0, 2), 0.5f, 3},
        {"linear held before", AnimationCurve::linear(0, 0, 1, 1), -3, 0},
        {"linear held after", AnimationCurve::linear(0, 0, 1, 1), 7, 1},
        {"flat", AnimationCurve({{0, 3}, {1, 3}}), 0.4f, 3},
        {"hop peak", hop(), 0.5f, 1},
        {"hop quarter", hop(), 0.25f, 0.75f},
        {"hop past the end", hop(), 1.5f, 0},
        // Tangents are per second: a span of 2 doubles their weight. s = 0.25.
        {"hermite over a span of 2", AnimationCurve({{1, 2, 0, 1}, {3, 6, 1, 0}}), 1.5f, 2.8125f},
        {"ease in-out middle", AnimationCurve::easeInOut(0, 0, 1, 10), 0.5f, 5},
        {"ease in-out quarter", AnimationCurve::easeInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        {"step by out tangent", AnimationCurve({{0, 1, 0, kInf}, {1, 5}}), 0.99f, 1},
        {"step by in tangent", AnimationCurve({{0, 1}, {1, 5, -kInf, 0}}), 0.5f, 1},
        {"step lands on the next key", AnimationCurve({{0, 1, 0, kInf}, {1, 5}}), 1, 5},
        {"on a middle key", AnimationCurve({{0, 0, 0, 1}, {1, 9, 0, 0}, {2, 0}}), 1, 9},
        {"second segment", AnimationCurve({{0, 0}, {1, 0, 0, 2}, {2, 2, 2, 0}}), 1.5f, 1},
        {"single key before", AnimationCurve({{2, 7}}), -5, 7},
        {"single key after", AnimationCurve({{2, 7}}), 9, 7},
        {"linear of equal times is one key", AnimationCurve::linear(1, 4, 1, 8), 3, 4},
        {"no keys", AnimationCurve(), 0.5f, 0},
        {"NaN time reads as the start", hop(), kNaN, 0},
        {"endless time reads as the end", AnimationCurve::linear(0, 0, 1, 1), kInf, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.expected, 1e-6f) << c.name;
}

TEST(AnimationCurves, KeysThatBreakTheRulesAreRefusedByName) {
    struct Case {
        const char* name;
        std::vector<Keyframe> keys;
        const char* message;
    };
    // Times must strictly increase, so an equal time is refused too. Time and value must be
    // finite, but a tangent is refused only for NaN, since infinity is how a step is written.
    const Case cases[] = {
        {"out of order", {{0, 0}, {0.7f, 1}, {0.5f, 2}}, "key[2].time: 0.5 is not after the key before it (0.7)"},
        {"same time twice", {{0, 0}, {0, 1}}, "key[1].time: 0 is not after"},
        {"NaN value", {{0, kNaN}}, "key[0].value: must be a finite number"},
        {"endless time", {{kInf, 0}}, "key[0].time: must be a finite number"},
        {"NaN tangent", {{0, 0}, {1, 0, kNaN, 0}}, "key[1].inTangent: is not a number"},
    };
    for (const Case& c : cases) {
        try {
            AnimationCurve curve(c.keys);
            // Reached only if the constructor accepted the keys; without it a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            // Searches for a part of the message, so the table may leave out its tail.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(AnimationCurves, ReadsAsARecordFieldAndWritesBackTheSame) {
    std::string error;
    auto holder = fromJson<Holder>(
        R"({"curve": [{"time": 0, "value": 0, "outTangent": 4}, {"time": 1, "value": 0, "inTangent": -4}],
            "speed": 3})",
        &error);
    ASSERT_TRUE(holder) << error;
    EXPECT_EQ(holder->speed, 3);
    EXPECT_EQ(holder->curve, hop());  // the tangents left out are 0

    // JSON has no number for infinity, so such tangents are written as the strings "Infinity" and
    // "-Infinity" and must be read back as floats. The 0.1 also has to survive the trip through
    // text unchanged.
    Holder stepped{AnimationCurve({{0, 1, -kInf, kInf}, {0.5f, 2, 0.1f, 0}}), 1};
    const std::string text = toJson(stepped);
    EXPECT_NE(text.find(R"("outTangent":"Infinity")"), std::string::npos) << text;
    auto back = fromJson<Holder>(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->curve, stepped.curve);
}

TEST(AnimationCurves, BadJsonFailsWithTheFieldAndKeyNamed) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // The path starts with the record's field, curve[1].time, where the constructor says
    // key[1].time. Time is required while tangents may be left out, though an explicit null is an
    // error. 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"unsorted", R"({"curve": [{"time": 0.7, "value": 0}, {"time": 0.5, "value": 1}]})",
         "curve[1].time: 0.5 is not after the key before it (0.7); keys must be in increasing time order"},
        {"value of the wrong type", R"({"curve": [{"time": 0, "value": 0}, {"time": 1, "value": "high"}]})",
         "curve[1].value: expected number, got string"},
        {"time missing", R"({"curve": [{"value": 1}]})", "curve[0].time: required field is missing"},
        {"tangent text", R"({"curve": [{"time": 0, "value": 0, "inTangent": "steep"}]})",
         "curve[0].inTangent: expected a number, \"Infinity\" or \"-Infinity\", got \"steep\""},
        {"null tangent", R"({"curve": [{"time": 0, "value": 0, "outTangent": null}]})",
         "curve[0].outTangent: expected number, got null"},
        {"key not an object", R"({"curve": [3]})", "curve[0]: expected object, got integer"},
        {"not a list", R"({"curve": {"time": 0}})", "curve: expected a list of keys, got object"},
        {"too large for a float", R"({"curve": [{"time": 1e39, "value": 0}]})", "curve[0].time: number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(fromJson<Holder>(c.text, &error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }

    // JSON text cannot hold a NaN, but a value built in code can.
    Json built = Json::parse(R"({"curve": [{"time": 0, "value": 0}]})");
    // Replaces a valid number after parsing, so the check has to sit in the conversion from the
    // value and not in the text parser.
    built["curve"][0]["value"] = std::nan("");
    std::string error;
    EXPECT_FALSE(fromJsonValue<Holder>(built, &error));
    EXPECT_EQ(error, "curve[0].value: is not a number");
}

TEST(AnimationCurves, ReadsFromADesignRecord) {
    // One file holds a good and a badly ordered curve, so the failure is tied to the field that is
    // read and not to loading the file.
    DataFile file = DataFile::parse("run.json", R"({"bulletJumpingCurve": [{"time": 0, "value": 0, "outTangent": 4},
                                                                             {"time": 1, "value": 0, "inTangent": -4}],
                                                    "broken": [{"time": 1, "value": 0}, {"time": 0, "value": 0}]})");
    EXPECT_EQ(AnimationCurve::fromData(file.root(), "bulletJumpingCurve"), hop());
    try {
        AnimationCurve::fromData(file.root(), "broken");
        ADD_FAILURE() << "accepted";
    } catch (const DesignDataError& e) {
        // The whole message is compared: file, field, then the key and rule as the constructor
        // words them.
        EXPECT_EQ(std::string(e.what()),
                  "run.json: field \"broken\": key[1].time: 0 is not after the key before it (1); keys must be in "
                  "increasing time order");
    }
    // A missing field throws instead of giving an empty curve, which would evaluate to 0 and hide
    // the mistake.
    EXPECT_THROW(AnimationCurve::fromData(file.root(), "missing"), DesignDataError);
}

}  // namespace
