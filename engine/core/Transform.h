#pragma once
// Placement in the hierarchy: local position, rotation and scale relative to the parent, and the children
// in sibling order (which is also draw and hit order in the UI).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 deg) { localRotation_ = Quaternion::euler(deg); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 deg) { setRotation(Quaternion::euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turns the object so that its right axis points along dir; a zero direction leaves it as it is.
    void setRight(Vector3 dir);

    void translate(Vector3 delta, bool worldSpace = true);
    void rotate(Vector3 eulerDeg, bool worldSpace = false);

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }

    // A RectTransform: a flag, as the UI asks it of every parent on its way up.
    bool isRect() const { return isRect_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world position, rotation and scale are kept; otherwise the local ones.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Child by name, or by a path of names joined with "/".
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();

protected:
    friend class GameObject;
    friend class Engine;
    Transform() = default;

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool isRect_ = false;
};

}  // namespace engine
