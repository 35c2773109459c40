#pragma once
// What a trampoline does to a climber it throws.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class TrampolineType : int { NormalJump = 0, JumpToCamp = 1, Sacrifice = 2, JumpNBonus = 3 };

template <>
struct EnumNameList<TrampolineType> {
    static constexpr std::array<std::string_view, 4> names{"NormalJump", "JumpToCamp", "Sacrifice", "JumpNBonus"};
};

}  // namespace game
