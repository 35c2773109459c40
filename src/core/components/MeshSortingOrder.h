#pragma once
// Holds the object's mesh renderer on a sorting layer and order: set when created, kept every frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class MeshSortingOrder : public engine::Behaviour {
public:
    std::string layerName;
    int order = 0;

    void awake() override;
    void update() override;

private:
    engine::Ref<engine::MeshRenderer> meshRenderer_;
};

}  // namespace game
