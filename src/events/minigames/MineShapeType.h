#pragma once
// The shapes the mine grid prototype draws.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class MineShapeType : int { Square = 0, FourT = 1, FourL = 2 };

template <>
struct EnumNameList<MineShapeType> {
    static constexpr std::array<std::string_view, 3> names{"Square", "FourT", "FourL"};
};

}  // namespace game
