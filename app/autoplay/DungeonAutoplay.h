#pragma once
// The scripted player's dungeon, once the lobby is quiet: the dark maze entered for a ticket, the team
// picked automatically, the battle fought, the result claimed and the way back to the lobby, one line each.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class DungeonAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    // The lobby must show no window for this long before the dungeon starts.
    static constexpr double kQuietSeconds = 4.0;
    static constexpr double kBattleLimitSeconds = 150.0;

    Output output;

    void update() override;
    // Its round in the lobby is over (or had nothing to do).
    bool done() const { return done_; }
    void markDone() { done_ = true; }

private:
    static engine::Routine play(DungeonAutoplay* self);
    void say(const std::string& line) const {
        if (output) output(line);
    }

    bool started_ = false;
    bool done_ = false;
    double quietSince_ = -1;
};

}  // namespace app
