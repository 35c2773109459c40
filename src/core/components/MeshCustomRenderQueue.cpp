#include "src/core/components/MeshCustomRenderQueue.h"

#include "engine/core/GameObject.h"

namespace game {

void MeshCustomRenderQueue::awake() {
    if (meshRenderer.isNull()) meshRenderer = getComponent<engine::MeshRenderer>();
}

void MeshCustomRenderQueue::onEnable() {
    if (applied_) return;
    applied_ = true;
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->material()->setRenderQueue(renderQueue);
}

}  // namespace game
