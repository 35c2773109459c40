#pragma once
// Children in cells of cellSize, spacing apart, filled from startCorner along startAxis. The column (or
// row) count is fixed by the constraint, or else as many as fit; the block of cells is aligned by
// childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 s) { cellSize_ = s; setDirty(); }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 s) { spacing_ = s; setDirty(); }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { startCorner_ = c; setDirty(); }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a) { startAxis_ = a; setDirty(); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; setDirty(); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void setConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; setDirty(); }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { setCellsAlongAxis(0); }
    void setLayoutVertical() override { setCellsAlongAxis(1); }

private:
    void setCellsAlongAxis(int axis);
    int fittingCount(int axis) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
