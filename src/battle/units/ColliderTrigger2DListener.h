#pragma once
// Relays the trigger area's enter and exit to callbacks; a missing callback drops the report.
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/physics2d/Collider2D.h"

namespace game {

class ColliderTrigger2DListener : public engine::Behaviour {
public:
    using Callback = std::function<void(engine::Collider2D*)>;

    void setCallback(Callback enterCallback, Callback exitCallback) {
        enterCallback_ = std::move(enterCallback);
        exitCallback_ = std::move(exitCallback);
    }
    void onTriggerEnter2D(engine::Collider2D* other) override {
        if (enterCallback_) enterCallback_(other);
    }
    void onTriggerExit2D(engine::Collider2D* other) override {
        if (exitCallback_) exitCallback_(other);
    }

private:
    Callback enterCallback_;
    Callback exitCallback_;
};

}  // namespace game
