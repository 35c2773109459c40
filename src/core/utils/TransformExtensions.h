#pragma once
// Setters of single coordinates of an object's placement: each reads the vector, replaces the named
// component(s) and writes it back, nothing else.
#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    static void setPositionX(engine::Transform* transform, float x);
    static void setPositionY(engine::Transform* transform, float y);
    static void setPositionZ(engine::Transform* transform, float z);
    static void setPositionXY(engine::Transform* transform, engine::Vector2 vector2);
    static void setPosition2D(engine::Transform* transform, engine::Vector2 pos);

    static void setLocalPositionX(engine::Transform* transform, float x);
    static void setLocalPositionY(engine::Transform* transform, float y);
    static void setLocalPositionZ(engine::Transform* transform, float z);
    static void setLocalPositionXY(engine::Transform* transform, float x, float y);

    static void setScaleX(engine::Transform* transform, float x);
    static void setScaleY(engine::Transform* transform, float y);
    static void setScaleZ(engine::Transform* transform, float z);

    static void setSizeDeltaX(engine::RectTransform* rect, float x);
    static void setSizeDeltaY(engine::RectTransform* rect, float y);
    static void setAnchorPositionX(engine::RectTransform* rect, float x);
    static void setAnchorPositionY(engine::RectTransform* rect, float y);

    // Destroys every child, the last child first.
    static void clearAllChildren(engine::Transform* transform);
    static void clearAllChildren(engine::GameObject* object);
};

}  // namespace game
