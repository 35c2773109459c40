#pragma once
// A row and column of a row-major matrix.
#include <string>

namespace game {

class PairRowCol {
public:
    int row = 0;
    int col = 0;

    PairRowCol() = default;
    PairRowCol(int row, int col) : row(row), col(col) {}

    PairRowCol& set(int row, int col);
    // The cell of a flat index in a matrix of sizeX columns; sizeX must be positive.
    static PairRowCol fromMatrixIndex(int index, int sizeX);
    std::string ToString() const;
};

}  // namespace game
