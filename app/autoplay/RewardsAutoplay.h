#pragma once
// The scripted player's round of the reward windows, once the lobby shows or the run has ended: the daily
// login claimed, a patrol collected, stamina bought and a black-market offer bought, each through its
// window's own buttons, one line each. Rewarded ads are paid by the start-up object's skip mode, as no ad
// network runs here.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class RewardsAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    static constexpr double kSettleSeconds = 2.0;
    static constexpr double kWindowSeconds = 1.0;

    Output output;

    void update() override;
    // Its round is over: later hands may use the lobby's windows.
    bool finished() const { return finished_; }

private:
    static engine::Routine play(RewardsAutoplay* self);
    void say(const std::string& line) const {
        if (output) output(line);
    }

    bool started_ = false;
    bool finished_ = false;
};

}  // namespace app
