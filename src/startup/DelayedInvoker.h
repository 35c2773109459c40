#pragma once
// Calls the calls bound in the scene `delay` seconds of game time after each activation; deactivating
// before then cancels them, and the next activation waits from zero again.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class DelayedInvoker : public engine::Behaviour {
public:
    float delay = 0;
    std::vector<std::function<void()>> callback;

    void onEnable() override;

private:
    static engine::Routine invokeAfterDelay(DelayedInvoker* self, float delay);
};

}  // namespace game
