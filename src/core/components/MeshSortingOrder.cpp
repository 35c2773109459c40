#include "src/core/components/MeshSortingOrder.h"

#include "engine/core/GameObject.h"

namespace game {

void MeshSortingOrder::awake() {
    meshRenderer_ = getComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = meshRenderer_.get()) {
        renderer->setSortingLayerName(layerName);
        renderer->setSortingOrder(order);
    }
}

void MeshSortingOrder::update() {
    engine::MeshRenderer* renderer = meshRenderer_.get();
    if (!renderer) return;
    if (renderer->sortingLayerName() != layerName) renderer->setSortingLayerName(layerName);
    if (renderer->sortingOrder() != order) renderer->setSortingOrder(order);
}

}  // namespace game
