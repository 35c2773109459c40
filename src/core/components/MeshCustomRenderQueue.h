#pragma once
// Forces the render queue of a mesh renderer's own material (never the shared one) at first activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class MeshCustomRenderQueue : public engine::Behaviour {
public:
    int renderQueue = engine::Material::kTransparentQueue;
    // The object's own mesh renderer unless the scene names another.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void awake() override;
    void onEnable() override;

private:
    bool applied_ = false;
};

}  // namespace game
