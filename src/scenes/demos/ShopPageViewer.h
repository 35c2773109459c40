#pragma once
// Opens one window of the shop page once the viewer scene stands.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class ShopPageViewer : public engine::Behaviour {
public:
    static constexpr double kOpenDelaySeconds = 0.5;

    std::string window;

    void start() override;

private:
    // self hosts the routine, which stops when self goes: self outlives it.
    static engine::Routine openLater(ShopPageViewer* self);
};

}  // namespace game
