#pragma once
// What kind of play a stage id stands for.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class PlayMode : int {
    None = 0,
    Stage = 1,
    Dungeon = 2,
    MagicTower = 3,
};

template <>
struct EnumNameList<PlayMode> {
    static constexpr std::array<std::string_view, 4> names{"None", "Stage", "Dungeon", "MagicTower"};
};

}  // namespace game
