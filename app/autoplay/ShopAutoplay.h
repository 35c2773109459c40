#pragma once
// The scripted player's visit to the shop once the reward round is over: one diamond pack bought with its
// row's button, paid on the simulated store sheet and granted by the store road, in one line. In a later
// session it first closes the day's deal and waits for the chests an earlier session left owed.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class ShopAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    static constexpr double kSettleSeconds = 1.0;
    static constexpr double kStoreSeconds = 3.0;
    static constexpr double kOwedChestsSeconds = 30.0;
    static constexpr const char* kRow = "RowDiamond1";

    Output output;

    void update() override;
    // Its round in the lobby is over (or had nothing to do).
    bool done() const { return done_; }
    void markDone() { done_ = true; }

private:
    static engine::Routine play(ShopAutoplay* self);
    void say(const std::string& line) const {
        if (output) output(line);
    }

    bool started_ = false;
    bool done_ = false;
};

}  // namespace app
