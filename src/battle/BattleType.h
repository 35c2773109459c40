#pragma once
// The kind of a board battle: an ordinary one, or one of the two battle tile events.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class BattleType : int { None = 0, DefensiveCombat = 1, FightForSurvival = 2 };

template <>
struct EnumNameList<BattleType> {
    static constexpr std::array<std::string_view, 3> names{"None", "DefensiveCombat", "FightForSurvival"};
};

}  // namespace game
