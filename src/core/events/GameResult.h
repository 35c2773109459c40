#pragma once
// The result of a run.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class GameResult : int {
    None = 0,
    Win = 1,
    Lose = 2,
};

template <>
struct EnumNameList<GameResult> {
    static constexpr std::array<std::string_view, 3> names{"None", "Win", "Lose"};
};

}  // namespace game
