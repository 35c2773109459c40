#pragma once
// Relays trigger enter and exit with the other collider's transform; without a callback the report is
// dropped.
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace game {

class Collision2DCallback : public engine::Behaviour {
public:
    using Callback = std::function<void(engine::Transform*)>;

    void setCallback(Callback onEnter, Callback onExit) {
        onEnter_ = std::move(onEnter);
        onExit_ = std::move(onExit);
    }
    const Callback& onEnter() const { return onEnter_; }
    const Callback& onExit() const { return onExit_; }

    void onTriggerEnter2D(engine::Collider2D* other) override {
        if (onEnter_) onEnter_(other->transform());
    }
    void onTriggerExit2D(engine::Collider2D* other) override {
        if (onExit_) onExit_(other->transform());
    }

private:
    Callback onEnter_;
    Callback onExit_;
};

}  // namespace game
