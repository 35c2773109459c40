#pragma once
// A lock shown by one object.
#include "engine/core/GameObject.h"
#include "src/ui/widgets/MarkerLocking.h"

namespace game {

class MarkerLockingSingle : public MarkerLocking {
public:
    engine::GameObject* markerLocked = nullptr;

    void setLocked(bool isLocked) override {
        if (markerLocked) markerLocked->setActive(isLocked);
    }
};

}  // namespace game
