#pragma once
// The autoplay's part for the games of chance a stage opens: it bets the first stake it can afford on the
// golden roulette, asks for the one ad spin it offers, and closes the roulette when nothing more is left,
// reporting the drawn symbol, the pay-out and the ad's answer.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {
class PopupGoldenRoulette;
}

namespace app {

class WheelAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;
    Output output;

    void update() override;

private:
    void playRoulette(game::PopupGoldenRoulette& roulette);
    void say(const std::string& line) {
        if (output) output(line);
    }

    static constexpr float kAnswerSeconds = 0.3f;

    engine::Ref<game::PopupGoldenRoulette> seen_;
    float waitSeconds_ = 0;
};

}  // namespace app
