#pragma once
// An object that shows one of its two children.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class TwoStateObject : public engine::Behaviour {
public:
    enum class StateEnum : int { State1 = 0, State2 = 1 };

    engine::GameObject* obj1 = nullptr;
    engine::GameObject* obj2 = nullptr;
    StateEnum state = StateEnum::State1;
    bool updateOnValidate = true;

    void setState1() { show(true); }
    void setState2() { show(false); }

    // What editing the values does.
    void onValidate() {
        if (!updateOnValidate) return;
        state == StateEnum::State1 ? setState1() : setState2();
    }
    // Binds the first two children, as the scene set-up does.
    void reset() {
        engine::Transform* self = gameObject()->transform();
        if (self->childCount() < 2) return;
        obj1 = self->getChild(0)->gameObject();
        obj2 = self->getChild(1)->gameObject();
    }

private:
    void show(bool first) {
        if (obj1) obj1->setActive(first);
        if (obj2) obj2->setActive(!first);
    }
};

}  // namespace game
