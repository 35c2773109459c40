#pragma once
// Byte and text encodings: Base64 (RFC 4648), hexadecimal, URL percent-escaping, and the one reading of
// UTF-8 text that every length, cut and conversion uses.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// RFC 4648 standard alphabet with padding and no line breaks.
class Base64 {
public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    static std::string encode(std::string_view text);
    // Nothing for a length that is not a multiple of 4, a character outside the alphabet,
    // misplaced padding or non-zero bits after the last character.
    static std::optional<Bytes> decode(std::string_view text);
};

class Hex {
public:
    static std::string encode(std::span<const std::uint8_t> bytes, bool upperCase = false);
    // Pairs of digits in either case; nothing for an odd length or any other character.
    static std::optional<Bytes> decode(std::string_view text);
};

class Url {
public:
    // Every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) as %XX with capital digits.
    static std::string escape(std::string_view text);
    // Nothing when a % is not followed by two hexadecimal digits. '+' stays '+'.
    static std::optional<std::string> unescape(std::string_view text);
};

// UTF-8 text. One rule for broken bytes, everywhere: a byte that does not begin a well-formed sequence (a stray
// continuation byte, a lead byte short of its continuations, an overlong form, a surrogate, a value above
// U+10FFFF, or 0xC0, 0xC1, 0xF5..0xFF) reads as one U+FFFD, and reading goes on at the next byte.
class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // The code point at text[i] (i < text.size()), with i moved past it: one byte on for a broken one.
    static char32_t decode(std::string_view text, std::size_t& i);
    // A code point above U+10FFFF or a surrogate is appended as U+FFFD.
    static void append(std::string& out, char32_t codePoint);
    static bool isValid(std::string_view text);

    static std::size_t codePointCount(std::string_view text);
    // 16-bit code units of one code point: two above U+FFFF, else one.
    static std::size_t utf16Units(char32_t codePoint) { return codePoint > 0xFFFF && codePoint <= 0x10FFFF ? 2 : 1; }
    static std::size_t utf16Length(std::string_view text);

    // The byte length of the first `count` code points (all of text when it holds fewer).
    static std::size_t prefixOfCodePoints(std::string_view text, std::size_t count);
    // The byte length of the longest prefix of at most `units` 16-bit code units; a pair is never split.
    static std::size_t prefixOfUtf16Units(std::string_view text, std::size_t units);
};

}  // namespace engine
