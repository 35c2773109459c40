/*
 * Converts between local and world space and edits the hierarchy. Only local placement is stored;
 * world values are worked out on each read by recursing through parent_, so a read costs one step
 * per level and a change to a parent shows in its children at once. World setters convert into the
 * parent's space and write the local value. Changes of parent go through the Engine, while sibling
 * order is edited here and then reported to it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Turns.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of positions and scales.
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// Scale, then rotate, then move, then hand over to the parent. Unrotated, with scale 2 and
// position 3, a local x of 1 becomes 5.
Vector3 Transform::transformPoint(Vector3 local) const {
    Vector3 v = turns::turn(localRotation_, Vector3::scale(localScale_, local)) + localPosition();
    return parent_ ? parent_->transformPoint(v) : v;
}

// Undoes the outermost ancestor first, then move, rotation and scale in reverse: 5 - 3 = 2, and 2
// / 2 = 1.
Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    Vector3 q = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vector3 r = turns::turn(Quaternion::inverse(localRotation_), q - localPosition());
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

// localPosition is already in the parent's space, so this object's own rotation and scale play no
// part.
Vector3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition()) : localPosition(); }

void Transform::setPosition(Vector3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ ? turns::compose(parent_->rotation(), localRotation_) : localRotation_;
}

void Transform::setRotation(Quaternion world) {
    // Solves parent * local = world for local, so the inverse must stand on the left.
    localRotation_ = parent_ ? Quaternion::inverse(parent_->rotation()) * world : world;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Takes the shortest turn from world right to dir and discards the previous rotation, roll
// included. A near-zero dir changes nothing.
void Transform::setRight(Vector3 dir) {
    if (dir.sqrMagnitude() < 1e-10f) return;
    setRotation(Quaternion::fromToRotation(Vector3::right(), dir));
}

void Transform::translate(Vector3 delta, bool worldSpace) {
    // A local delta is turned by the world rotation but not scaled, so its length stays in world
    // units.
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(Vector3 eulerDeg, bool worldSpace) {
    Quaternion q = Quaternion::euler(eulerDeg);
    // On the left, q turns about the world axes; on the right, about the object's own.
    if (worldSpace)
        setRotation(q * rotation());
    else
        localRotation_ = localRotation_ * q;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // World values must be read before reparent, because they depend on the old parent chain.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    Engine::current().reparent(*this, parent);
    if (!worldPositionStays) return;
    setPosition(pos);
    setRotation(rot);
    // Uses the new parent: a world scale of 2 under a parent of scale 4 becomes a local 0.5.
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Walks one name per level and takes the first match without backtracking, so a later sibling of
// the same name is not tried if the rest of the path fails. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (!c->gameObject()->isDestroyed() && c->gameObject()->name() == name) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Roots are ordered by their scene's list; without a scene the index is 0.
int Transform::siblingIndex() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    Scene* scene = gameObject()->scene();
    if (!scene) return 0;
    auto roots = scene->rootGameObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

void Transform::setSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index counts after removal: moving A to 1 in A, B, C gives B, A, C. Out-of-range
        // values go to the nearest end.
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
        Engine::current().noteHierarchyChange();
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* scene = gameObject()->scene())
        move(Engine::current().sceneRoots(*scene), gameObject());
}

// Relies on that clamping to land at the end of any list.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

}  // namespace engine
