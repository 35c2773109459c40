#pragma once
// The one player of every run, reachable as PlayerMain::instance(). The instance is a weak handle: it
// reads absent once the run scene that made the player has closed, never a player that is gone.
#include "src/board/player/Player.h"
#include "src/core/registries/SingletonSlot.h"

namespace game {

class PlayerMain : public Player {
public:
    static constexpr int kIngameCoinExchanges = 3;

    // The player set up last, or null.
    static PlayerMain* instance() { return SingletonSlot<PlayerMain>::instance(); }

    void awake() override;
    bool isMain() const override { return true; }
    void onResourceUpdated() override;

    int getIngameCoinCountLeft() const { return getIngameCoinCountLeft_; }
    // No lower bound: the exchange window stops offering at 0.
    void decreaseGetIngameCoinCountLeft() { --getIngameCoinCountLeft_; }

private:
    int getIngameCoinCountLeft_ = kIngameCoinExchanges;
};

}  // namespace game
