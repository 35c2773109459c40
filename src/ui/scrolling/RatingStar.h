#pragma once
// The two-state star of the rating window: the lit star over the empty one.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class RatingStar : public engine::Behaviour {
public:
    bool keepNegativeOnActive = false;
    engine::GameObject* negative = nullptr;
    engine::GameObject* positive = nullptr;

    void setActive(bool isActive) {
        if (positive) positive->setActive(isActive);
        if (negative) negative->setActive(!isActive || keepNegativeOnActive);
    }
};

}  // namespace game
