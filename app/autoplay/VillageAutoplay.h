#pragma once
// The scripted player's hand in the village and its shops: it visits every shop of the village once, buys
// the first offer it can pay in each, lets a newcomer go when the party is full, claims rewards, revives
// what the diamonds allow, and leaves. It acts on one window at a time, a little after it has settled.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {
class Popup;
class PopupVillage;
}

namespace app {

class VillageAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    // Seconds of real time a window is left alone after the last action, so its flips and prices are done.
    static constexpr double kPause = 1.6;
    // Seconds after which a shop that offers nothing payable is left.
    static constexpr double kGiveUp = 4.0;

    Output output;

    void update() override;
    // True while the village or one of its shops is up: the die lies under it, though a farewell closing
    // over the village turns the die on again.
    static bool isVillageUp();

private:
    bool playVillage();
    bool playShops();
    bool playFarewells();
    bool playRewards();
    void say(const std::string& line) {
        if (output) output(line);
    }

    double nextAction_ = 0;
    double shopSince_ = 0;
    engine::Ref<game::Popup> shopSeen_;
    engine::Ref<game::PopupVillage> villageSeen_;
    bool campVisited_ = false;
    bool cardShopVisited_ = false;
    bool healerVisited_ = false;
};

}  // namespace app
