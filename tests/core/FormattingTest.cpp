/*
 * Pins the exact text produced by the number formatter, the placeholder filler and the small text,
 * time, byte and enum helpers built around them. Most tests are tables of input and expected
 * output, with the failing input printed beside a mismatch. FormatString always uses the fixed
 * culture, while shortenAmount follows the process's current one, so the tests that change the
 * current culture set it back to en-US before they end. The random tests save the state of the
 * seeded source and replay it to check which draw led to a result.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Debug.h"
#include "src/battle/presentation/GameConst.h"
#include "src/core/events/EffectType.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/Culture.h"
#include "src/core/utils/NumberFormat.h"

namespace game {
namespace {

// The fixed culture of the game, used so that the expected texts do not depend on the machine.
const Culture& en() { return GameConst::culture(); }

TEST(NumberFormat, StandardForms) {
    struct Case {
        double value;
        // The table stores doubles, so this says which values are to be narrowed and formatted as
        // float. Without it 0.1 would not test the float's own shortest digits.
        bool isFloat;
        const char* format;
        const char* expected;
    };
    // Rounding goes by the shortest decimal digits, with halves away from zero: 2.675 gives 2.68
    // although the binary value lies slightly below the half. A result that rounds to zero loses
    // its sign, as -0.004 does. P multiplies by 100 and uses two places by default. E writes at
    // least three exponent digits and G at least two.
    const Case cases[] = {
        {1234.5, false, "N0", "1,235"},
        {1234.5, false, "N2", "1,234.50"},
        {-1234.5, false, "N1", "-1,234.5"},
        {2.675, false, "F2", "2.68"},
        {1.05, false, "F1", "1.1"},
        {1.5, true, "F1", "1.5"},
        {0.1, true, "F3", "0.100"},
        {3, false, "F0", "3"},
        {-0.004, false, "F2", "0.00"},
        {0.1234, false, "P1", "12.3%"},
        {0.5, false, "P", "50.00%"},
        {1234.5678, false, "E2", "1.23E+003"},
        {0.1, true, "G", "0.1"},
        {1e20, false, "G", "1E+20"},
        {123456.0, false, "G", "123456"},
        {1.0 / 3.0, false, "G3", "0.333"},
        {1e-7, false, "", "1E-07"},
        {99.5, false, "R", "99.5"},
    };
    for (const Case& c : cases) {
        const std::string got = c.isFloat ? NumberFormat::format(static_cast<float>(c.value), c.format, en())
                                          : NumberFormat::format(c.value, c.format, en());
        EXPECT_EQ(got, c.expected) << c.value << " as " << c.format;
    }
}

TEST(NumberFormat, IntegerForms) {
    struct Case {
        std::int64_t value;
        const char* format;
        const char* expected;
    };
    // D pads with zeros after the sign, and the case of x decides the case of the hex letters.
    // INT64_MIN is the edge case, since its positive counterpart does not fit in 64 bits. An
    // integer also accepts a custom format such as 0.#.
    for (const Case& c : {Case{42, "D5", "00042"}, Case{-42, "D", "-42"}, Case{255, "X", "FF"}, Case{255, "x4", "00ff"},
                          Case{1234567, "N0", "1,234,567"}, Case{999, "F1", "999.0"}, Case{7, "", "7"},
                          Case{INT64_MIN, "", "-9223372036854775808"}, Case{1500, "0.#", "1500"}}) {
        EXPECT_EQ(NumberFormat::format(c.value, c.format, en()), c.expected) << c.value << " as " << c.format;
    }
    // The last argument is the width of the value in bytes: with 4, a negative one gives eight hex
    // digits where the full 64 bits would give sixteen.
    EXPECT_EQ(NumberFormat::format(std::int64_t{-1}, "X", en(), 4), "FFFFFFFF");
    // The largest unsigned value, which would turn negative if it passed through a signed type.
    EXPECT_EQ(NumberFormat::format(std::uint64_t{18446744073709551615u}, "N0", en()), "18,446,744,073,709,551,615");
    // D and X accept integers only, and a single unknown letter is an error. Several letters, like
    // abc in the next test, are a custom format made of plain text.
    EXPECT_THROW(NumberFormat::format(1.5, "D", en()), FormatError);
    EXPECT_THROW(NumberFormat::format(1.5, "X", en()), FormatError);
    EXPECT_THROW(NumberFormat::format(1.5, "Q", en()), FormatError);
}

TEST(NumberFormat, CustomForms) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // A 0 always prints a digit and a # prints one only if it is needed, so 0.5 gives .5 and zero
    // gives nothing. A trailing comma divides by 1000: 1234567 becomes 1234.567 and then 1,235.
    // Semicolons separate the positive, negative and zero forms, and the negative form supplies
    // its own sign, hence (3.5). Rounding may add a digit, as 9.95 to 10.0 does.
    const Case cases[] = {
        {1.5, "0.#", "1.5"},          {1.25, "0.#", "1.3"},     {1.0, "0.#", "1"},     {1.234, "0.##", "1.23"},
        {0.5, "#.##", ".5"},          {0.0, "#", ""},           {7, "000", "007"},     {1234567, "#,##0", "1,234,567"},
        {1234567, "#,##0,", "1,235"}, {0.256, "0.0%", "25.6%"}, {-3.5, "0.0", "-3.5"}, {-3.5, "0.0;(0.0)", "(3.5)"},
        {0.0, "0;-0;zero", "zero"},   {12, "'x'0\\#", "x12#"},  {5, "0 pts", "5 pts"}, {-0.04, "0.0", "0.0"},
        {9.95, "0.0", "10.0"},        {1.5, "abc", "abc"},
    };
    // Parsed formats are kept: a second round must answer the same from them, and after more distinct
    // formats than are kept; a format that fails to parse fails again.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(NumberFormat::format(c.value, c.format, en()), c.expected)
                << c.value << " as " << c.format << ", round " << round;
        // Twenty distinct formats in each round, from one place to twenty. The number of zeros
        // must follow the format even beyond the digits a double can hold.
        for (std::size_t places = 1; places <= 20; ++places)
            EXPECT_EQ(NumberFormat::format(1.0, "0." + std::string(places, '0'), en()), "1." + std::string(places, '0'));
        EXPECT_THROW(NumberFormat::format(1.0, "0'open", en()), FormatError);
    }
    EXPECT_EQ(NumberFormat::format(0.15f, "0.#", en()), "0.2");  // the float's shortest digits are 0.15
}

TEST(NumberFormat, CultureDecidesTheSymbols) {
    // German swaps the two symbols: the point groups thousands and the comma marks the decimals.
    const Culture de = Culture::fromName("de-DE");
    EXPECT_EQ(NumberFormat::format(1234.5, "N1", de), "1.234,5");
    EXPECT_EQ(NumberFormat::format(1.5, "0.#", de), "1,5");
    // NaN and the infinities have no digits to round, so the requested precision has no effect on
    // them.
    EXPECT_EQ(NumberFormat::format(NAN, "F2", en()), "NaN");
    EXPECT_EQ(NumberFormat::format(-INFINITY, "F2", en()), "-Infinity");
    EXPECT_THROW(Culture::fromName("xx-YY"), std::invalid_argument);
}

TEST(FormatString, FillsPlaceholdersInTheFixedCulture) {
    EXPECT_EQ(CommonUtils::FormatString("{0} and {1}", 1, "two"), "1 and two");
    EXPECT_EQ(CommonUtils::FormatString("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(CommonUtils::FormatString("{0:N0} coins", 12345), "12,345 coins");
    // The number after the comma is a minimum width: positive aligns to the right, negative to the
    // left. 42 in a width of five gets three spaces.
    EXPECT_EQ(CommonUtils::FormatString("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(CommonUtils::FormatString("{0:0.0}%", 12.34f), "12.3%");
    // Doubled braces stand for literal ones, so this reads as an opening brace, placeholder 0 and
    // a closing brace.
    EXPECT_EQ(CommonUtils::FormatString("{{{0}}}", 3), "{3}");
    // An enum prints its name, a bool is capitalised and a null prints as nothing, which leaves
    // the space at the end.
    EXPECT_EQ(CommonUtils::FormatString("{0} {1} {2}", EffectType::Burn, true, nullptr), "Burn True ");
    EXPECT_EQ(CommonUtils::FormatString("{0:D}", EffectType::Burn), "3");
    EXPECT_EQ(CommonUtils::FormatString("no placeholders"), "no placeholders");
    EXPECT_EQ(CommonUtils::FormatString("{0}", std::vector<FormatArg>{FormatArg(2.5)}), "2.5");
    // The fixed culture holds whatever the process's current culture is.
    Culture::setCurrent(Culture::fromName("de-DE"));
    EXPECT_EQ(CommonUtils::FormatString("{0:F1}", 1.5), "1.5");
    // The current culture belongs to the whole process, so it is put back for the tests that
    // follow.
    Culture::setCurrent(Culture::fromName("en-US"));
}

TEST(FormatString, GivesThePatternBackWhenItCannotBeFilled) {
    // Each pattern breaks in its own way: an index past the arguments, a missing brace on either
    // side, no index, an index that is no number, D on a fraction, a comma without a width and an
    // open quote. The caller gets the whole pattern back, never a half-filled text and never an
    // exception.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{x}", "{0:D}", "{0,}", "{0:0'}"}) {
        EXPECT_EQ(CommonUtils::FormatString(pattern, 1.5), pattern) << pattern;
    }
}

TEST(FormatString, IsSafeOnManyThreads) {
    std::vector<std::thread> threads;
    // One slot for each thread, so the threads share no counter and need no lock. The results are
    // checked after all of them have joined.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                const std::string got = CommonUtils::FormatString("{0}-{1:N0}", t, i * 1000);
                if (got != std::to_string(t) + "-" + NumberFormat::format(std::int64_t{i} * 1000, "N0", en()))
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

TEST(CommonUtils, GetStringJoinsTextsAndSkipsNulls) {
    EXPECT_EQ(CommonUtils::GetString(), "");
    EXPECT_EQ(CommonUtils::GetString(1, nullptr, "a"), "1a");
    // A null char pointer must be recognised as null and skipped, not read as text.
    EXPECT_EQ(CommonUtils::GetString("Hero", EffectType::Poison, 12, static_cast<const char*>(nullptr)),
              "HeroPoison12");
}

TEST(CommonUtils, TimerTexts) {
    struct Hours {
        std::int64_t seconds;
        const char* expected;
    };
    // Hours are not folded into days: 90000 seconds is 25 hours. The parts are not padded, so 3725
    // = 3600 + 2 * 60 + 5 gives 1:2:5, and negative times count as zero.
    for (const Hours& c : {Hours{3725, "1:2:5"}, Hours{90000, "25:0:0"}, Hours{-1, "0:0:0"}, Hours{59, "0:0:59"}})
        EXPECT_EQ(CommonUtils::formatTimerHours(c.seconds, "{0}:{1}:{2}"), c.expected) << c.seconds;
    // Minutes run on past the hour: 3725 = 62 * 60 + 5.
    for (const Hours& c : {Hours{3725, "62:5"}, Hours{7200, "120:0"}, Hours{-3, "0:0"}})
        EXPECT_EQ(CommonUtils::formatTimerMins(c.seconds, "{0}:{1}"), c.expected) << c.seconds;
    struct Timer {
        std::int64_t seconds;
        std::string expected;
    };
    // Shows the two largest units and drops the rest: 90061 seconds is one day, one hour and 61
    // seconds, written as 1d 1h. Below an hour it changes to padded minutes and seconds. A
    // negative time gives a fixed text instead of zero.
    for (const Timer& c : {Timer{90061, "1d 1h"}, Timer{86400, "1d 0h"}, Timer{86399, "23h 59m"}, Timer{3725, "1h 2m"},
                           Timer{125, "02:05"}, Timer{59, "00:59"}, Timer{0, "00:00"},
                           Timer{-5, std::string(CommonUtils::kTimerNegative)}})
        EXPECT_EQ(CommonUtils::formatTimer(c.seconds), c.expected) << c.seconds;
}

TEST(CommonUtils, ShortenAmount) {
    struct Case {
        std::int64_t amount, threshold;
        const char* format;
        const char* expected;
    };
    // An amount is shortened from 1000 up, and only once it reaches the threshold, which is
    // inclusive: 1000 against 1000 gives 1K, 1500 against 10000 stays whole. Negative amounts are
    // never shortened. The unit is chosen before rounding, so 999999 becomes 999.999 thousand and
    // prints as 1000K, not 1M.
    for (const Case& c :
         {Case{999, 0, "0.#", "999"}, Case{1500, 0, "0.#", "1.5K"}, Case{1500, 10000, "0.#", "1500"},
          Case{-5000, 0, "0.#", "-5000"}, Case{2500000, 0, "0.##", "2.5M"}, Case{1234567890, 0, "0.##", "1.23B"},
          Case{1000, 1000, "N0", "1K"}, Case{999999, 0, "0.#", "1000K"}, Case{12, 0, "F1", "12.0"}})
        EXPECT_EQ(CommonUtils::shortenAmount(c.amount, c.threshold, c.format), c.expected) << c.amount;
    // The number follows the process's current culture.
    Culture::setCurrent(Culture::fromName("de-DE"));
    EXPECT_EQ(CommonUtils::shortenAmount(1500, 0, "0.#"), "1,5K");
    Culture::setCurrent(Culture::fromName("en-US"));
}

TEST(CommonUtils, CutString) {
    EXPECT_EQ(CommonUtils::CutString("abcdefgh", 8), "abcdefgh");
    // The limit includes the three dots, so a limit of 5 leaves room for two characters.
    EXPECT_EQ(CommonUtils::CutString("abcdefgh", 5), "ab...");
    EXPECT_EQ(CommonUtils::CutString("abcdefgh", 3), "...");
    EXPECT_EQ(CommonUtils::CutString("h\xC3\xA9llo", 5), "h\xC3\xA9llo");  // five characters, six bytes
    // Each emoji counts as two, as in UTF-16, so the text is six long and has to be cut. The two
    // units left beside the dots hold exactly one emoji, which is not split.
    EXPECT_EQ(CommonUtils::CutString("\xF0\x9F\x98\x80\xF0\x9F\x98\x80zz", 5), "\xF0\x9F\x98\x80...");
    // A limit below three cannot hold the dots. It is an error only when a cut is needed: the next
    // line passes, since the text already fits.
    EXPECT_THROW(CommonUtils::CutString("abcdefgh", 2), std::invalid_argument);
    EXPECT_EQ(CommonUtils::CutString("ab", 2), "ab");
}

TEST(CommonUtils, BytesAndHex) {
    // The most significant byte comes first, so the hex text reads like the number itself.
    const auto bytes = CommonUtils::UlongToByte(0x0102030405060708ull);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(CommonUtils::ToHexString(bytes), "0102030405060708");
    EXPECT_EQ(CommonUtils::ToHexString({}), "");
    // With an odd number of digits, the last one forms a byte of its own: AB, then 0C.
    EXPECT_EQ(CommonUtils::strToHexByte("ABC"), (std::vector<std::uint8_t>{0xAB, 0x0C}));
    EXPECT_EQ(CommonUtils::strToHexByte("de ad be ef"), (std::vector<std::uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
    EXPECT_THROW(CommonUtils::strToHexByte("zz"), std::invalid_argument);
}

TEST(CommonUtils, HexDecodingNeverLogsTheTextItself) {
    std::vector<std::string> lines;
    // Collects each log line while the sink is set. The sink refers to a local vector, so it has
    // to be taken off before the test ends.
    engine::Debug::setSink([&](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    CommonUtils::strToHexByte("C0FFEE");
    engine::Debug::setSink(nullptr);
    // Something must have been logged, or the check below would pass without testing anything.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find("C0FFEE"), std::string::npos) << line;
}

TEST(CommonUtils, UrlEscapingWritesSpacesAsPercent20) {
    EXPECT_EQ(CommonUtils::escapeStringToUrl("a b&c=d/e"), "a%20b%26c%3Dd%2Fe");
    // A literal plus must be escaped, because many decoders read a bare one as a space.
    EXPECT_EQ(CommonUtils::escapeStringToUrl("a+b"), "a%2Bb");
    EXPECT_EQ(CommonUtils::escapeStringToUrl("Az09-_.~"), "Az09-_.~");
}

TEST(CommonUtils, GetFloatCutsTowardZero) {
    EXPECT_FLOAT_EQ(CommonUtils::GetFloat1(2.58f), 2.5f);
    // Cutting moves toward zero, so the result is -2.5; rounding down would give -2.6.
    EXPECT_FLOAT_EQ(CommonUtils::GetFloat1(-2.58f), -2.5f);
    EXPECT_FLOAT_EQ(CommonUtils::GetFloat2(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(CommonUtils::GetFloat3(0.12345f), 0.123f);
    // Beyond 32 bits once scaled: still cut, never undefined.
    EXPECT_FLOAT_EQ(CommonUtils::GetFloat3(1e9f), 1e9f);
    EXPECT_FLOAT_EQ(CommonUtils::GetFloat1(-3e12f), -3e12f);
}

TEST(CommonUtils, DirectionsAndEnums) {
    EXPECT_EQ(CommonUtils::getOppositeFourDirection(FourDirection::Left), FourDirection::Right);
    EXPECT_EQ(CommonUtils::getOppositeFourDirection(FourDirection::Right), FourDirection::Left);
    EXPECT_EQ(CommonUtils::getOppositeFourDirection(FourDirection::Front), FourDirection::Back);
    EXPECT_EQ(CommonUtils::getOppositeFourDirection(FourDirection::Back), FourDirection::Front);
    // A number outside the four directions does not throw but falls back to Left.
    EXPECT_EQ(CommonUtils::getOppositeFourDirection(static_cast<FourDirection>(7)), FourDirection::Left);
    // The turn happens in the x-y plane: (1, 0) by 90 degrees becomes (0, 1), and z passes
    // through. The tolerance is there because the cosine of 90 degrees does not come out as
    // exactly zero in floating point.
    const engine::Vector3 turned = CommonUtils::getDirectionFromBaseAndAngleOffet({1, 0, 2}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    EXPECT_EQ(turned.z, 2);
}

TEST(CommonUtils, RandomEnumValues) {
    engine::Random::initState(2);
    for (int i = 0; i < 50; ++i) {
        const engine::Random::State s = engine::Random::state();
        const FourDirection d = CommonUtils::getRandomEnum<FourDirection>();
        EXPECT_LE(static_cast<int>(d), 3);
        // Going back to the saved state and drawing by hand must give the same number, which ties
        // the result to a single range(0, 4) draw.
        engine::Random::setState(s);
        EXPECT_EQ(static_cast<int>(d), engine::Random::range(0, 4));  // one draw of the seeded source
    }
    for (int i = 0; i < 200; ++i) {
        const engine::Random::State s = engine::Random::state();
        // The excluded value is listed twice but must count once. Three values then remain,
        // numbered 1 to 3, so a draw of 0 to 2 plus 1 gives the result.
        const FourDirection d = CommonUtils::getRandomEnum<FourDirection>({FourDirection::Left, FourDirection::Left});
        EXPECT_NE(d, FourDirection::Left);
        engine::Random::setState(s);
        EXPECT_EQ(static_cast<int>(d), 1 + engine::Random::range(0, 3));  // one draw among the three left
    }
    // With each value excluded there is nothing left to draw from, so the call throws instead of
    // returning an excluded one.
    EXPECT_THROW(CommonUtils::getRandomEnum<FourDirection>(
                     {FourDirection::Left, FourDirection::Right, FourDirection::Front, FourDirection::Back}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace game
