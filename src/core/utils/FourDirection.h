/*
 * Declares four directions and their names, kept in value order because enumName uses the number
 * as the index.
 */
#pragma once
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class FourDirection : int { Left = 0, Right = 1, Front = 2, Back = 3 };

template <>
struct EnumNameList<FourDirection> {
    static constexpr std::array<std::string_view, 4> names{"Left", "Right", "Front", "Back"};
};

}  // namespace game
