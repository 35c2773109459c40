#pragma once
// A lock that swaps a set of unlocked objects for a set of locked ones; an object in both ends locked-valued.
#include <vector>

#include "engine/core/GameObject.h"
#include "src/ui/widgets/MarkerLocking.h"

namespace game {

class MarkerLockingDouble : public MarkerLocking {
public:
    std::vector<engine::GameObject*> listUnlocked;
    std::vector<engine::GameObject*> listLocked;

    void setLocked(bool isLocked) override {
        for (engine::GameObject* go : listUnlocked)
            if (go) go->setActive(!isLocked);
        for (engine::GameObject* go : listLocked)
            if (go) go->setActive(isLocked);
    }
};

}  // namespace game
