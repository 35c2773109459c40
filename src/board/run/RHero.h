#pragma once
// The run's record of one party hero: so far what its battle stats are built from.
#include <memory>

#include "src/data/design/UnitAssets.h"

namespace game {

class HeroStatus;
class Player;

class RHero {
public:
    RHero(const HeroAsset* heroAsset, Player* player, int star) : heroAsset(heroAsset), player(player), star(star) {}
    ~RHero();

    const HeroAsset* heroAsset;
    Player* player;
    int star;

    // Makes the stats on the first call, recomputes them after.
    void updateStat();
    HeroStatus* battleStat() const { return mBattleStat.get(); }

private:
    std::unique_ptr<HeroStatus> mBattleStat;
};

}  // namespace game
