#pragma once
// What `--autoplay` tells of battles: one line when a battle starts (its enemy, kind and the two sides) and
// one when it ends (won or lost, the run clock it took and the party's health handed back). The battles
// fight themselves; this watches the battle controller of the loaded battle scene.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "src/battle/GcBattle.h"

namespace app {

class BattleAutoplay {
public:
    using Say = std::function<void(const std::string&)>;

    // Called once a frame.
    void update(const Say& say);

    // A line on the fight's progress this often (run clock), so a long battle does not look like a still game.
    static constexpr float kProgressSeconds = 5;

private:
    engine::Ref<game::GcBattle> battle_;
    bool started_ = false;
    bool ended_ = false;
    float startTime_ = 0;
    float lastProgress_ = 0;
};

}  // namespace app
