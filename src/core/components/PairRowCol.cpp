#include "src/core/components/PairRowCol.h"

#include <stdexcept>

namespace game {

PairRowCol& PairRowCol::set(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    return *this;
}

PairRowCol PairRowCol::fromMatrixIndex(int index, int sizeX) {
    // A division by zero would trap; refuse it with the reason instead.
    if (sizeX <= 0) throw std::invalid_argument("fromMatrixIndex: sizeX must be positive, got " + std::to_string(sizeX));
    const int row = index / sizeX;
    return {row, index - sizeX * row};
}

std::string PairRowCol::ToString() const { return "(row " + std::to_string(row) + ", col " + std::to_string(col) + ")"; }

}  // namespace game
