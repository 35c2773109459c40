#pragma once
// What a renderer draws with: the camera's world-to-screen mapping and the frame's draw list, under the
// key the render system gave the renderer.
#include "engine/core/MathTypes.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Transform;

class DrawContext {
public:
    DrawContext(const Camera& camera, DrawList& list) : DrawContext(camera, list.commands()) {}
    // Appending to a list of commands of one's own.
    DrawContext(const Camera& camera, std::vector<DrawCommand>& out);

    const Camera& camera() const { return camera_; }
    // Screen pixels, origin bottom left.
    Vector2 toScreen(Vector3 world) const {
        return {(world.x - origin_.x) * scale_.x + half_.x, (world.y - origin_.y) * scale_.y + half_.y};
    }
    // Screen pixels per world unit, vertically.
    float pixelsPerUnit() const { return scale_.y; }
    Vector2 screenSize() const { return half_ * 2.0f; }

    const DrawKey& key() const { return key_; }
    // The mapping to the screen: two contexts with equal views place everything alike.
    struct View {
        Vector2 origin, scale, half;
        bool operator==(const View&) const = default;
    };
    View view() const { return {origin_, scale_, half_}; }
    void setKey(DrawKey key) { key_ = key; }

    // Where a transform's xy plane lands on the screen: the screen point of its origin, and the screen step
    // of one unit along its x and y axes.
    struct Placement {
        Vector2 origin, x, y;
        Vector2 at(float localX, float localY) const { return origin + x * localX + y * localY; }
        bool operator==(const Placement&) const = default;
    };
    Placement placementOf(const Transform& t) const;

    // Appends under the current key.
    void add(DrawCommand command);
    // A quad over the rectangle `local` of t's xy plane, mirrored about t's origin by the flips; skipped when
    // it lies wholly off screen.
    void addQuad(const Transform& t, Rect local, DrawCommand command, bool flipX = false, bool flipY = false) {
        addQuad(placementOf(t), local, std::move(command), flipX, flipY);
    }
    void addQuad(const Placement& placement, Rect local, DrawCommand command, bool flipX = false, bool flipY = false);
    // The same, made in place in the list: a new quad command with its corners and key set, for the caller
    // to fill in; nullptr when it lies wholly off screen.
    DrawCommand* newQuad(const Placement& placement, Rect local, bool flipX = false, bool flipY = false);
    bool offScreen(const Vector2* points, int count) const;

private:
    const Camera& camera_;
    std::vector<DrawCommand>& out_;
    DrawKey key_;
    Vector2 origin_, scale_, half_;
};

}  // namespace engine
