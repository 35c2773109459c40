#pragma once
// How deep JSON text nests, told before it is parsed. Writing, copying and comparing a parsed value walk it
// recursively, so a reader refuses text nested deeper than its limit instead of parsing it.
#include <cstddef>
#include <string_view>

namespace engine {

// The limit of tryParseJson: no record the game reads comes near it.
inline constexpr std::size_t kMaxJsonDepth = 64;

// How deep the arrays and objects of JSON text nest (0 for a scalar); brackets inside strings do not count.
// Stops counting once past `limit`, so a refusal costs no more than the text up to that point.
std::size_t jsonNestingDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);

}  // namespace engine
