// Every count of a text's length reads broken UTF-8 by the one rule of engine::Utf8: each byte that does not
// begin a well-formed sequence is one U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Encoding.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "src/core/utils/CommonUtils.h"

namespace {

using engine::Utf8;

// A macro and not a constant, so that it joins with neighbouring string literals in the table. The
// three bytes are U+FFFD in UTF-8.
#define FFFD "\xEF\xBF\xBD"

// The two counts differ for characters above U+FFFF, which are one code point but two UTF-16
// units.
struct Case {
    const char* what;
    std::string text;
    std::string readAs;  // the text as decoded, broken bytes replaced
    std::size_t codePoints;
    std::size_t utf16Units;
};

// Literals are split after some escapes because a hex escape takes in every hex digit that
// follows: "\x80b" would be read as one number. In the cut-short rows each leftover byte counts by
// itself, so E2 82 followed by x gives two replacements and x, three in all.
const Case kCases[] = {
    {"empty", "", "", 0, 0},
    {"ASCII", "abc", "abc", 3, 3},
    {"two-byte", "h\xC3\xA9", "h\xC3\xA9", 2, 2},
    {"four-byte, a surrogate pair", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 1, 2},
    {"a literal U+FFFD", FFFD, FFFD, 1, 1},
    {"stray continuation byte", "a\x80" "b", "a" FFFD "b", 3, 3},
    {"lead byte at the end", "\xC3", FFFD, 1, 1},
    {"three-byte sequence cut short", "\xE2\x82" "x", FFFD FFFD "x", 3, 3},
    {"four-byte sequence cut short", "a\xF0\x9F\x98", "a" FFFD FFFD FFFD, 4, 4},
    {"overlong slash", "\xC0\xAF", FFFD FFFD, 2, 2},
    {"encoded surrogate", "\xED\xA0\x80", FFFD FFFD FFFD, 3, 3},
    {"above U+10FFFF", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD, 4, 4},
    {"byte never used", "\xFF" "z", FFFD "z", 2, 2},
    {"lead followed by a new lead", "\xC3\xC3\xA9", FFFD "\xC3\xA9", 2, 2},
};

TEST(TextEncoding, BrokenBytesReadAsOneReplacementEach) {
    for (const Case& c : kCases) {
        std::string decoded;
        // The loop has no increment of its own: decode moves i past what it has read, one byte for
        // a broken byte.
        for (std::size_t i = 0; i < c.text.size();) Utf8::append(decoded, Utf8::decode(c.text, i));
        EXPECT_EQ(decoded, c.readAs) << c.what;
        EXPECT_EQ(Utf8::codePointCount(c.text), c.codePoints) << c.what;
        EXPECT_EQ(Utf8::utf16Length(c.text), c.utf16Units) << c.what;
        // Text is valid exactly when decoding changes nothing, so a literal U+FFFD passes although
        // it looks like a replacement.
        EXPECT_EQ(Utf8::isValid(c.text), c.text == c.readAs) << c.what;
        // Prefix lengths are in bytes of the original text: asking for all its characters must
        // give its full size, broken bytes included.
        EXPECT_EQ(Utf8::prefixOfCodePoints(c.text, c.codePoints), c.text.size()) << c.what;
        EXPECT_EQ(Utf8::prefixOfUtf16Units(c.text, c.utf16Units), c.text.size()) << c.what;
    }
}

TEST(TextEncoding, EveryCounterAgreesOnBrokenText) {
    for (const Case& c : kCases) {
        EXPECT_EQ(engine::InputField::utf16Length(c.text), static_cast<int>(c.utf16Units)) << c.what;
        EXPECT_EQ(engine::TextMarkup::codePointCount(c.text), static_cast<int>(c.codePoints)) << c.what;
        // The prefix returns the original bytes and does not put replacements in.
        EXPECT_EQ(engine::TextMarkup::prefix(c.text, static_cast<int>(c.codePoints)), c.text) << c.what;
        // A text of exactly its own length is never cut; one unit shorter always is.
        const int units = static_cast<int>(c.utf16Units);
        // Two rows are long enough to get here, both with four units: the four-byte sequence cut
        // short and the one above U+10FFFF.
        if (units >= 4) {
            EXPECT_EQ(game::CommonUtils::CutString(c.text, units), c.text) << c.what;
            EXPECT_NE(game::CommonUtils::CutString(c.text, units - 1), c.text) << c.what;
        }
    }
}

TEST(TextEncoding, CutsNeverSplitASequenceOrAPair) {
    // Eight bytes hold four code points and five UTF-16 units: a, a surrogate pair, b and a
    // two-byte letter. Three units end after the pair, at byte 1 + 4 = 5.
    const std::string text = "a\xF0\x9F\x98\x80" "b\xC3\xA9";
    EXPECT_EQ(Utf8::prefixOfUtf16Units(text, 1), 1u);
    EXPECT_EQ(Utf8::prefixOfUtf16Units(text, 2), 1u) << "half a pair is left out";
    EXPECT_EQ(Utf8::prefixOfUtf16Units(text, 3), 5u);
    EXPECT_EQ(Utf8::prefixOfCodePoints(text, 2), 5u);
    EXPECT_EQ(Utf8::prefixOfCodePoints(text, 4), text.size());
    // Asking for more than the text has gives its full size.
    EXPECT_EQ(Utf8::prefixOfCodePoints(text, 9), text.size());
    std::string out;
    // The first value is a lone surrogate and the second is one past the last code point, so
    // neither has a UTF-8 form.
    Utf8::append(out, 0xD800);
    Utf8::append(out, 0x110000);
    EXPECT_EQ(out, FFFD FFFD) << "what cannot be encoded is appended as U+FFFD";
}

}  // namespace
