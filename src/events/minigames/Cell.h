#pragma once
// A grid cell of the prototypes that takes presses only while something is dragged. Nothing calls it yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace game {

class Cell : public engine::Behaviour {
public:
    static constexpr float CELL_WIDTH = 0.98f;
    static constexpr float CELL_HEIGHT = 0.73f;

    engine::Ref<engine::BoxCollider2D> raycastCollider;

    int row() const { return row_; }
    int col() const { return col_; }
    void setData(int row, int col) {
        row_ = row;
        col_ = col;
    }
    void checkToEnablebRaycast(bool isDraging) {
        if (raycastCollider) raycastCollider->setEnabled(isDraging);
    }

private:
    int row_ = 0;
    int col_ = 0;
};

}  // namespace game
