/*
 * Checks the Base64, Hex and Url codecs in both directions against fixed text. The decoders return
 * an optional, so malformed input shows up as no value, distinct from a valid but empty result.
 * The tests are strict about what is refused, not only about what round-trips.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Encoding.h"

using engine::Base64;
using engine::Bytes;
using engine::Hex;
using engine::Url;

namespace {
Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }
}  // namespace

TEST(Base64, Rfc4648TestVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (auto [plain, encoded] : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                                  Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64::decode(encoded), bytesOf(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueAndBothHighSymbols) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    std::string text = Base64::encode(all);
    // 256 bytes make 85 full groups of three plus one byte, so 86 groups of four characters, 344
    // in all with padding.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::decode(text), all);
    // The bits of FB FF split into 62, 63 and 60, which covers both symbols outside letters and
    // digits.
    EXPECT_EQ(Base64::encode(Bytes{0xFB, 0xFF}), "+/8=");
    // The nine-byte integer block the preference arrays store.
    EXPECT_EQ(Base64::encode(Bytes{1, 1, 0, 0, 0, 0, 1, 0, 0}), "AQEAAAAAAQAA");
}

TEST(Base64, RejectsMalformedText) {
    // Besides bad lengths, padding and characters, this refuses leftover bits that are not zero:
    // in "Zh==" the h is 33, binary 100001, whose low four bits belong to no byte. Accepting it
    // would give one byte two spellings.
    for (const char* bad : {"Zg=", "Zg", "Z", "Zm9v\n", "Zm 9v", "Zm9v====", "=Zm9", "Zg==Zm9v", "Zm=v", "Zh==",
                            "Zm9=", "Zm-_", "Zm9v\xC3\xA9", "===="}) {
        EXPECT_FALSE(Base64::decode(bad)) << bad;
    }
}

TEST(Hex, EncodeAndDecode) {
    EXPECT_EQ(Hex::encode(Bytes{0x01, 0xAB, 0xFF, 0x00}), "01abff00");
    EXPECT_EQ(Hex::encode(Bytes{0x01, 0xAB}, true), "01AB");
    EXPECT_EQ(Hex::encode(Bytes{}), "");
    EXPECT_EQ(Hex::decode("0102030405060708"), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Hex::decode("aBcD"), (Bytes{0xAB, 0xCD}));
    EXPECT_EQ(Hex::decode(""), Bytes{});
    // Covers odd length, non-hex digits, and the spaces, prefix and sign that number parsers often
    // tolerate.
    for (const char* bad : {"ABC", "0g", "zz", " 01", "01 ", "0x01", "-1"}) EXPECT_FALSE(Hex::decode(bad)) << bad;
}

TEST(Url, EscapeKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (auto [text, escaped] : {Case{"AZaz09-._~", "AZaz09-._~"}, Case{"a b", "a%20b"}, Case{"a+b=c&d", "a%2Bb%3Dc%26d"},
                                 Case{"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
                                 Case{"caf\xC3\xA9", "caf%C3%A9"}, Case{"100%", "100%25"}, Case{"", ""}}) {
        EXPECT_EQ(Url::escape(text), escaped);
        EXPECT_EQ(Url::unescape(escaped), std::string(text));
    }
    // The explicit length keeps the embedded NUL, which a plain literal would cut off.
    EXPECT_EQ(Url::escape(std::string("a\0b", 3)), "a%00b");
    for (const char* bad : {"%", "%2", "%G0", "abc%2"}) EXPECT_FALSE(Url::unescape(bad)) << bad;
    // A plus sign stays a plus sign; form-style decoding would turn it into a space.
    EXPECT_EQ(Url::unescape("a+b"), "a+b");
}
