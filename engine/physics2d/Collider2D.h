#pragma once
// A 2D area on an object, placed by the transform: its offset and size scale with the lossy scale, and it
// turns with the z rotation. While enabled and active it takes part in the trigger pass and the queries,
// and it is a pointer hit area, so presses on it reach its object (later colliders lie on top).
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHitArea.h"

namespace engine {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Behaviour, public PointerHitArea {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Centre of the shape in the object's local space, before scaling.
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);
    // The Rigidbody2D on this object or its nearest parent that has one, or nullptr.
    Rigidbody2D* attachedRigidbody() const;

    // World axis-aligned bounds on the current transforms.
    Rect bounds() const;
    bool overlapPoint(Vector2 worldPoint) const;
    // Whether the last trigger pass reported this pair as overlapping (entered and not yet exited).
    bool isTouching(const Collider2D* other) const;

    // PointerHitArea
    bool containsWorldPoint(Vector2 worldPoint) const override { return overlapPoint(worldPoint); }
    GameObject* hitObject() const override { return gameObject(); }
    int hitPriority() const override { return instanceId(); }

    void onEnable() override;
    void onDisable() override;

protected:
    Collider2D() = default;

    // Rebuilds the shape at the world size for this lossy scale, centred on the origin.
    virtual void buildShape(Vector2 lossyScale) const = 0;
    virtual const b2Shape& shape() const = 0;
    // Shapes never shrink below this half extent, so that a zero size stays a valid shape.
    static constexpr float kMinExtent = 0.00005f;
    // The next placement rebuilds the shape.
    void shapeChanged() { shapeBuilt_ = false; }

private:
    friend class Physics2D;

    // Places the shape on the current transforms; returns its world AABB.
    const b2AABB& updateWorldShape() const;
    void buildPlacedShape(Quaternion rotation, Vector3 lossyScale) const;
    void resolveBody(unsigned bodyVersion);

    bool isTrigger_ = false;
    Vector2 offset_{};

    // Kept by Physics2D while the collider is registered; a system that goes first clears them.
    Physics2D* physics_ = nullptr;
    int slot_ = -1;
    Ref<Rigidbody2D> body_;
    unsigned bodyVersion_ = 0;
    // The world shape of the last placement.
    mutable b2Transform xf_{};
    mutable b2AABB aabb_{};
    mutable float z_ = 0;
    // What the shape was last built for: a collider that only moves is placed without rebuilding it.
    mutable bool shapeBuilt_ = false;
    mutable Quaternion builtRotation_{};
    mutable Vector3 builtScale_{};
    mutable b2Vec2 turnedOffset_{};  // the scaled offset, turned
    mutable b2AABB localBox_{};      // bounds of the turned shape around the object's position
};

}  // namespace engine
