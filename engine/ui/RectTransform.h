#pragma once
// A UI transform placed by anchors in its parent's rectangle. anchoredPosition is the pivot's offset from
// the anchor reference point (the anchors' box sampled at the pivot); the rectangle's size is the anchors'
// span of the parent plus sizeDelta. A RectTransform without a RectTransform parent has a parent size of 0.
// A change of anchors, pivot or size is told to the layout pass; a move is not, as no layout reads it.
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Moves the rectangle so that it grows around the new pivot, like the editor does.
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);

    // In local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // The corners' offsets from the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Stretch to fill the parent.
    void stretchToParent();

    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 p) override;

    // World positions of the four corners: bottom left, top left, top right, bottom right.
    void getWorldCorners(Vector3 out[4]) const;

    // rect() and localPosition() for a given parent rectangle, so a walk down a tree that already knows
    // the parent's rectangle need not climb back up for it.
    Rect rectWithin(const Rect& parentRect) const;
    Vector3 localPositionWithin(const Rect& parentRect) const;

private:
    friend class GameObject;
    RectTransform() { isRect_ = true; }
    Rect parentRect() const;
    // Sets field to v and tells the layout pass when a bit of it changed.
    static void assign(Vector2& field, Vector2 v);
    Vector2 anchorReference(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
