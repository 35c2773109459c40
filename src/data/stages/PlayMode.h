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

// None for ids <= 0, Stage for 1-999, Dungeon for 1000-9999, MagicTower from 10000.
constexpr PlayMode playModeOfStage(int stageId) {
    if (stageId <= 0) return PlayMode::None;
    if (stageId < 1000) return PlayMode::Stage;
    if (stageId < 10000) return PlayMode::Dungeon;
    return PlayMode::MagicTower;
}

}  // namespace game
