#pragma once
// RFC 4648 Base64, standard alphabet with padding, no line breaks. Private to the array store until the
// platform's shared codec is on this branch.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Base64 {
public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    // nullopt for text that is not canonical Base64: a length not a multiple of 4, a character outside
    // the alphabet, padding anywhere but the end, or non-zero bits under the padding.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace game
