#pragma once
// Implemented by a component that draws the mesh of the MeshRenderer on its object (a skeleton figure, for
// one). The renderer calls it in its place in the draw order.

namespace engine {

class DrawContext;
class MeshRenderer;

class MeshDrawer {
public:
    virtual ~MeshDrawer() = default;
    virtual void drawMesh(const MeshRenderer& renderer, DrawContext& context) = 0;
};

}  // namespace engine
