#pragma once
// The scripted player's way out of the lobby: once the other lobby hands are through, it presses play on the
// world page so that the next run starts, once an autoplay, with a line for what it saw and what came of it.
// A run that has ended with no result window to lead back is left for the lobby the way that window would.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace app {

class LobbyAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    // Seconds in a still lobby before the press, so the page and its windows are seen first.
    static constexpr double kSettleSeconds = 1.0;
    static constexpr int kRunsToStart = 1;
    // Seconds an ended run may stand without a result window before it is left for the lobby.
    static constexpr double kResultWaitSeconds = 3.0;

    Output output;
    // True once the other lobby hands have nothing more to do on this visit.
    std::function<bool()> othersDone;
    // True once the reward windows that follow a run's end are through.
    std::function<bool()> rewardsDone;

    void update() override;

private:
    void say(const std::string& line) const {
        if (output) output(line);
    }
    void pressPlay();
    void leaveEndedRun(double now);

    int lobbyVisit_ = 0;  // instance id of the lobby canvas last seen
    double pressAt_ = -1;
    int runsStarted_ = 0;
    double endedAt_ = -1;
    bool leftRun_ = false;
};

}  // namespace app
