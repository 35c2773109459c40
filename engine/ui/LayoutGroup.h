#pragma once
// The base of the layout groups: places the active children (those not ignoring layout) inside its
// rectangle less padding, aligned by childAlignment, and reports the size that needs as a layout element.
// Placed children get top-left anchors. Changes to its settings, its children, their sizes or its own
// size are seen by the layout pass at the end of the frame; forceRebuildLayoutImmediate does it now.
#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset p) { padding_ = p; setDirty(); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; setDirty(); }

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // Asks the layout pass to rebuild this group's layout.
    void setDirty();

    void onEnable() override;
    void onDisable() override;

protected:
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of the given size starts along an axis (from the left, or down from the top).
    float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // pos is from the left, or down from the top, of this rectangle.
    void setChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void setChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    Vector2 ownSize() const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine
