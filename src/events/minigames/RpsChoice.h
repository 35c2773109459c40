/*
 * Numbers the hands from 0, with None first, and keeps each name at its value's index: Paper is
 * names[2].
 */
#pragma once
// A hand of rock-paper-scissors.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class RpsChoice : int { None = 0, Rock = 1, Paper = 2, Scissors = 3 };

template <>
struct EnumNameList<RpsChoice> {
    static constexpr std::array<std::string_view, 4> names{"None", "Rock", "Paper", "Scissors"};
};

}  // namespace game
