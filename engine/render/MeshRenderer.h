#pragma once
// Draws a mesh in the world: a MeshDrawer on the same object draws it; without one the renderer draws a
// labelled ellipse over its local bounds in the material's colour.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The mesh's box in the object's space; whoever builds the mesh sets it.
    const Bounds& localBounds() const { return localBounds_; }
    void setLocalBounds(Bounds b) { localBounds_ = b; }

    // The local bounds carried into world space (the box around their transformed corners).
    Bounds bounds() const override;
    void draw(DrawContext& context) override;

private:
    Bounds localBounds_;
};

}  // namespace engine
