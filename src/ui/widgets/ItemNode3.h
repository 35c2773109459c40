/*
 * Sets each object's active flag from its own comparison with the state, so one call both shows
 * the match and hides the others; unbound slots are skipped.
 */
#pragma once
// A switch between three alternative objects.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "src/data/design/TriState.h"

namespace game {

class ItemNode3 : public engine::Behaviour {
public:
    engine::GameObject* item1 = nullptr;
    engine::GameObject* item2 = nullptr;
    engine::GameObject* item3 = nullptr;

    void setState(TriState state) {
        if (item1) item1->setActive(state == TriState::State1);
        if (item2) item2->setActive(state == TriState::State2);
        if (item3) item3->setActive(state == TriState::State3);
    }
    // Turns everything off without needing a state; a later setState shows the matching object
    // again.
    void setInactive() {
        for (engine::GameObject* item : {item1, item2, item3})
            if (item) item->setActive(false);
    }
};

}  // namespace game
