#pragma once
// "RunStatus.WaveBonus", "RunStatus.Coins", "RunStatus.Bars": the run's status pieces to look at
// (`rollbound --scene ...`). The first two play stage 1 and, a moment in, open the wave-bonus history with
// two bonuses in it, or win coins as a tile and a wheel do; the last lays the world bars and a mirror line
// over a plain board.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

void registerRunStatusViewers();

class RunStatusViewer : public engine::Behaviour {
public:
    static constexpr float kShowAfterSeconds = 1.5f;

    std::string view;

    void update() override;

private:
    void show();

    float waited_ = 0;
    bool shown_ = false;
};

}  // namespace game
