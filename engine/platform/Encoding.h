#pragma once
// Byte and text encodings: Base64 (RFC 4648), hexadecimal, URL percent-escaping.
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

}  // namespace engine
