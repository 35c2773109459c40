#pragma once
// Children in a row (horizontal) or a column (vertical, top down), spacing apart, in sibling order.
// With childControl the group sets their size along that axis: between their min and preferred sizes as
// room allows, plus a share of what is left by flexible size (at least 1 each with childForceExpand).
// Without it they keep their size and only move.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; setDirty(); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void setChildForceExpandWidth(bool v) { forceExpand_[0] = v; setDirty(); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void setChildForceExpandHeight(bool v) { forceExpand_[1] = v; setDirty(); }
    bool childControlWidth() const { return control_[0]; }
    void setChildControlWidth(bool v) { control_[0] = v; setDirty(); }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlHeight(bool v) { control_[1] = v; setDirty(); }

protected:
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    void childSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0, false);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0, true);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

}  // namespace engine
