#pragma once
// Something drawn in the world. Renderers draw in order of sorting layer value, then sorting order, then
// material render queue, then hierarchy order (parents before children, siblings in order); a SortingGroup
// makes its subtree one unit in that order.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

class DrawContext;

class Renderer : public Behaviour {
public:
    const std::string& sortingLayerName() const;
    // An empty or unknown name puts the renderer on "Default".
    void setSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerId_; }
    void setSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The material as set, possibly shared with other renderers; may be null.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one (or a default one) made on first use.
    Material* material();
    bool hasMaterial() const { return material_ != nullptr; }
    int renderQueue() const { return material_ ? material_->renderQueue() : Material::kTransparentQueue; }

    // The world-space box the renderer covers.
    virtual Bounds bounds() const = 0;
    // Appends this renderer's draw commands; the render system calls it in draw order.
    virtual void draw(DrawContext& context) = 0;

    // A renderer that overrides these calls them too: the render system keeps its order until one runs.
    void onEnable() override;
    void onDisable() override;

protected:
    Renderer();
    // The material's main colour; white without a material.
    Color materialColor() const { return material_ ? material_->color() : Color::white(); }

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
