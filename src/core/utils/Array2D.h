/*
 * Keeps a row-major grid sized at construction; both at overloads go through index, which checks
 * the bounds and computes the flat offset.
 */
#pragma once
// A two-dimensional array: rows (first index) by columns (second index), stored row by row.
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace game {

template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int rows, int columns, const T& fill = T{})
        : rows_(rows < 0 ? 0 : rows),
          columns_(columns < 0 ? 0 : columns),
          cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), fill) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    T& at(int row, int column) { return cells_.at(index(row, column)); }
    const T& at(int row, int column) const { return cells_.at(index(row, column)); }

    bool operator==(const Array2D&) const = default;

private:
    std::size_t index(int row, int column) const {
        // Each coordinate is checked on its own because a bad column can still give a valid
        // offset: in a 2 by 3 array, (0, 4) would land on 4, the cell of (1, 1).
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
            throw std::out_of_range("Array2D: cell outside the array");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    // Declared before cells_, whose initialiser reads both counts.
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace game
