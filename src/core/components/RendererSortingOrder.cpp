#include "src/core/components/RendererSortingOrder.h"

#include "engine/core/GameObject.h"

namespace game {

void RendererSortingOrder::awake() {
    renderer_ = getComponent<engine::Renderer>();
    applySortingOrder();
}

void RendererSortingOrder::update() { applySortingOrder(); }

void RendererSortingOrder::applySortingOrder() {
    engine::Renderer* renderer = renderer_.get();
    if (!updateEveryFrame || !renderer) return;
    if (!layerName.empty() && renderer->sortingLayerName() != layerName) renderer->setSortingLayerName(layerName);
    if (renderer->sortingOrder() != order) renderer->setSortingOrder(order);
}

}  // namespace game
