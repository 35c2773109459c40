/*
 * Tells the render system when a renderer comes or goes, and holds its sorting layer and material.
 * Sorting setters send no notice, because the system rereads those values before it trusts its
 * order.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderer::Renderer() { Engine::current().system<RenderSystem>(); }

void Renderer::onEnable() { RenderSystem::orderChanged(); }
void Renderer::onDisable() { RenderSystem::orderChanged(); }

const std::string& Renderer::sortingLayerName() const { return SortingLayers::idToName(sortingLayerId_); }

void Renderer::setSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayers::resolve(name); }

void Renderer::setSortingLayerID(int id) {
    sortingLayerId_ = SortingLayers::resolve(id);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The next material() call copies the new one instead of changing it for everyone.
    ownsMaterial_ = false;
}

// Copies on the first call and returns that copy afterwards; with no material set it starts from a
// default one, so the result is never null. The renderer keeps ownership.
Material* Renderer::material() {
    if (!ownsMaterial_) {
        auto copy = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        copy->setName(copy->name() + " (Instance)");
        material_ = std::move(copy);
        ownsMaterial_ = true;
    }
    return material_.get();
}

}  // namespace engine
