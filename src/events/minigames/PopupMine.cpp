/*
 * Tells each grid cell its row and column on waking, then stores random shapes with a row and
 * column for each.
 */
#include "src/events/minigames/PopupMine.h"

#include "engine/core/Random.h"

namespace game {

void PopupMine::awake() {
    Popup::awake();
    for (std::size_t r = 0; r < listRow.size(); ++r)
        for (std::size_t c = 0; c < listRow[r].listCol.size(); ++c)
            if (CellMine* cell = listRow[r].listCol[c].get()) cell->setPlace(static_cast<int>(r), static_cast<int>(c));
    if (listRow.empty()) return;
    for (int i = 0; i < COUNT_TREASURE; ++i) {
        const auto shape = static_cast<MineShapeType>(engine::Random::range(0, 3));
        const int row = engine::Random::range(0, static_cast<int>(listRow.size()));
        const int cols = static_cast<int>(listRow[static_cast<std::size_t>(row)].listCol.size());
        // A row without cells gets column 0, so a stored place need not match a real cell, and
        // places can repeat.
        draws_.push_back({shape, row, cols > 0 ? engine::Random::range(0, cols) : 0});
    }
}

}  // namespace game
