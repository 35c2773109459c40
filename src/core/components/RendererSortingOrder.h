#pragma once
// Keeps the object's renderer (of any kind) on a sorting layer and order every frame, only with
// updateEveryFrame; without it the renderer stays as the scene set it. An empty layerName keeps the layer.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

class RendererSortingOrder : public engine::Behaviour {
public:
    std::string layerName;
    int order = 0;
    bool updateEveryFrame = false;

    void awake() override;
    void update() override;
    void applySortingOrder();

private:
    engine::Ref<engine::Renderer> renderer_;
};

}  // namespace game
