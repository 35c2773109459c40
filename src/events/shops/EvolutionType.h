#pragma once
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

// The rule an evolution option draws its candidates by.
enum class EvolutionType : int {
    Random = 0,
    Class = 1,
    Elemental = 2,
    Exclusive = 3,
};

template <>
struct EnumNameList<EvolutionType> {
    static constexpr std::array<std::string_view, 4> names{"Random", "Class", "Elemental", "Exclusive"};
};

}  // namespace game
