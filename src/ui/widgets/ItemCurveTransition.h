#pragma once
// The component of a flying icon: the icon object hops through its first child (the jump layer), whose
// first child holds the picture.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class ItemCurveTransition : public engine::Behaviour {
public:
    engine::Transform* jumpLayer = nullptr;
    engine::Transform* iconLayer = nullptr;

    // Binds the layers to the first child and its first child, as the scene set-up does.
    void reset() {
        engine::Transform* self = gameObject()->transform();
        jumpLayer = self->childCount() > 0 ? self->getChild(0) : nullptr;
        iconLayer = jumpLayer && jumpLayer->childCount() > 0 ? jumpLayer->getChild(0) : nullptr;
    }
};

}  // namespace game
