#pragma once
// One row of the mine grid prototype.
#include <vector>

#include "engine/core/Ref.h"
#include "src/events/minigames/CellMine.h"

namespace game {

struct CellMatrixRow {
    std::vector<engine::Ref<CellMine>> listCol;
};

}  // namespace game
