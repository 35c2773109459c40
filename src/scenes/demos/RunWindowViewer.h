#pragma once
// "RunWindow.Result", "RunWindow.PowerWheel", "RunWindow.Victory", "RunWindow.LoadRound", "RunWindow.HeroInfo":
// the run's windows to look at (`rollbound --scene ...`). The result ends a real stage-1 run with a party of three, so that it
// shows the heroes, the scaled rewards and the records as a run leaves them; the others open over a plain
// screen with a player holding heroes and cards.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

void registerRunWindowViewers();

class RunWindowViewer : public engine::Behaviour {
public:
    static constexpr int kPartyStar = 2;
    static constexpr float kEndAfterSeconds = 1.0f;

    std::string window;

    void start() override;
    void update() override;

private:
    float waited_ = 0;
    bool ended_ = false;
};

}  // namespace game
