/*
 * Measures a grid of equal cells and places the children in it. The two calculate methods turn a
 * column or row count into the group's width and height, and setCellsAlongAxis does the placing.
 * Widths come first: with a flexible constraint the row count depends on how many columns fit the
 * group's actual width. The horizontal pass sets only child widths, and the vertical pass sets
 * positions on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, so a part-filled line counts: 7 children at 3 a line give (7 + 2) / 3 = 3 lines.
int ceilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::fittingCount(int axis) const {
    float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    float gap = axis == 0 ? spacing_.x : spacing_.y;
    if (cell + gap <= 0) return INT_MAX;
    float room = (axis == 0 ? ownSize().x : ownSize().y) -
                 static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // A line of k cells has k - 1 gaps, so one gap is added to the room before dividing: room 320,
    // cell 100 and gap 10 give 330 / 110 = 3. The 0.001 stops float rounding from losing a cell
    // that fits exactly. The result is at least 1 even when no cell fits.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = constraintCount_; break;
        case Constraint::FixedRowCount: minColumns = preferredColumns = ceilDiv(n, constraintCount_); break;
        case Constraint::Flexible:
            minColumns = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns, though the group
            // accepts a single one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            break;
    }
    // The last column has no gap after it, so one spacing comes off: 3 columns of 100 with spacing
    // 10 and padding 20 need 20 + 330 - 10 = 340.
    auto width = [&](int columns) {
        return static_cast<float>(padding().horizontal()) + (cellSize_.x + spacing_.x) * static_cast<float>(columns) -
               spacing_.x;
    };
    setLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int rows = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount: rows = ceilDiv(n, constraintCount_); break;
        case Constraint::FixedRowCount: rows = constraintCount_; break;
        case Constraint::Flexible: rows = ceilDiv(n, fittingCount(0)); break;
    }
    float h = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    // Min and preferred are equal because the row count is already settled here.
    setLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes across now, so that children laid out across see their width; positions come with rows.
        for (RectTransform* c : children) setChildAlongAxis(c, 0, 0, cellSize_.x);
        return;
    }
    // Past this point n is at least 1, which std::clamp below needs, as its upper bound may not be
    // under its lower one.
    if (n == 0) return;
    int countX = 1, countY = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            countX = constraintCount_;
            countY = ceilDiv(n, countX);
            break;
        case Constraint::FixedRowCount:
            countY = constraintCount_;
            countX = ceilDiv(n, countY);
            break;
        case Constraint::Flexible:
            countX = fittingCount(0);
            countY = fittingCount(1);
            break;
    }
    // Relies on the order of Corner: odd values are the right-hand corners, and values from 2 up
    // the lower ones. LowerLeft is 2, giving cornerX 0 and cornerY 1.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // Cuts the block down to the cells in use, so that alignment ignores empty lines. Room for
        // 3 by 5 cells with 5 children filled across gives a block of 3 by 2.
        perMainAxis = countX;
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, ceilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, ceilDiv(n, perMainAxis));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{getStartOffset(0, required.x), getStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // A right or lower start corner mirrors the index within the block: with 3 columns filled
        // across, child 3 is at x 0, y 1, and starting from the upper right moves it to x 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* c = children[static_cast<std::size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine
