#pragma once
// A switch between a positive and a negative object.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class ItemNode : public engine::Behaviour {
public:
    engine::GameObject* itemPositive = nullptr;
    engine::GameObject* itemNegative = nullptr;

    // Binds its own object and its next sibling, as the scene set-up does.
    void reset() {
        itemPositive = gameObject();
        engine::Transform* self = gameObject()->transform();
        engine::Transform* parent = self->parent();
        itemNegative = nullptr;
        if (!parent) return;
        for (int i = 0; i + 1 < parent->childCount(); ++i)
            if (parent->getChild(i) == self) itemNegative = parent->getChild(i + 1)->gameObject();
    }

    void setPositive(bool isPositive) {
        if (itemPositive) itemPositive->setActive(isPositive);
        if (itemNegative) itemNegative->setActive(!isPositive);
    }
    bool isPositive() const { return itemPositive && itemPositive->activeSelf(); }
    void toggle() { setPositive(!isPositive()); }
    void setInactive() {
        if (itemPositive) itemPositive->setActive(false);
        if (itemNegative) itemNegative->setActive(false);
    }
};

}  // namespace game
