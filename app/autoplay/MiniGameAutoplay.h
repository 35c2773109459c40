#pragma once
// The scripted player's hand in the board's mini-games: each frame it looks for an open mini-game window,
// plays it the simple way (first stake, first hand, first gift, cut when the axe is in the window, climb
// the surest trampolines, roll until the race ends) and prints what came of it.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace app {

class MiniGameAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    // Seconds of run time a result is left on screen before the player closes the window.
    static constexpr float kLookSeconds = 1.5f;

    Output output;

    void update() override;

private:
    void playDig();
    void playStatue();
    void playRps();
    void playRescue();
    void playTower();
    void playRace();
    void playMarket();
    void playClaim();
    void reportChests();
    // True once per window: the first time it is seen.
    bool firstSight(engine::Object* window);
    // True once the window has been waited on for seconds of frame time since first sight.
    bool waited(float seconds) const;

    engine::Ref<engine::Object> current_;
    double seenAt_ = 0;
    int step_ = 0;
    engine::Ref<engine::Object> lastChest_;
};

}  // namespace app
