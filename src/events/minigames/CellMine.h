#pragma once
// A cell of the mine grid prototype, told its place when the grid wakes.
#include "engine/core/Behaviour.h"

namespace game {

class CellMine : public engine::Behaviour {
public:
    bool isEmpty = true;

    int row() const { return row_; }
    int col() const { return col_; }
    void setPlace(int row, int col) {
        row_ = row;
        col_ = col;
    }

private:
    int row_ = 0;
    int col_ = 0;
};

}  // namespace game
