#pragma once
// The autoplay's part for the run's windows between rounds and at its end: it spins the power wheel and
// takes its winnings, waits out the round intro, claims a battle victory, and at the run's result asks
// for the ad double once, reports the rewards and the records, and goes back to the lobby. The run's toasts
// are reported as they come.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {
class PopupBattleVictory;
class PopupLoadRound;
class PopupPowerWheel;
class PopupResult;
}  // namespace game

namespace app {

class RunWindowsAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;
    Output output;

    void update() override;

private:
    void playWheel(game::PopupPowerWheel& wheel);
    void claimVictory(game::PopupBattleVictory& victory);
    void takeResult(game::PopupResult& result);
    void say(const std::string& line) {
        if (output) output(line);
    }

    static constexpr float kResultLookSeconds = 1.5f;
    static constexpr int kLookEveryFrames = 6;

    engine::Ref<game::PopupPowerWheel> wheel_;
    bool wheelSpun_ = false;
    engine::Ref<game::PopupLoadRound> intro_;
    engine::Ref<game::PopupBattleVictory> victory_;
    engine::Ref<game::PopupResult> result_;
    float resultSeconds_ = 0;
    bool doubleAsked_ = false;
    bool toastSeen_ = false;
    unsigned frames_ = 0;
};

}  // namespace app
