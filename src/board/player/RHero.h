#pragma once
// A hero of the run's roster: its design, star, hit points, and the battle stats built from them.
#include <memory>

#include "src/data/design/UnitAssets.h"

namespace game {

class HeroStatus;
class Player;

class RHero {
public:
    const HeroAsset* heroAsset = nullptr;
    Player* player = nullptr;  // the roster's owner; it outlives its heroes
    int star = 1;
    float hp = 0;
    float maxHp = 0;

    RHero(const HeroAsset* heroAsset_, int star_);
    RHero(const HeroAsset* heroAsset_, Player* player_, int star_);
    ~RHero();

    // Owner and design stored; the star taken while below 3; stats recomputed; full health.
    RHero* setData(Player* player_, const HeroAsset* heroAsset_, int star_);
    // Health and its maximum set to the stats' health; raises nothing.
    void setFullHp();
    bool isFullHp() const { return hp == maxHp; }
    float hpPercent() const { return maxHp > 0 ? hp / maxHp : 0.0f; }
    // hp stays within 0 ... maxHp; raises OnHeroUpdateHpEvent.
    void updateHp(float amount);
    // Adds share x maxHp, clamped; raises OnHeroUpdateHpEvent.
    void updateHpPercent(float share);
    int id() const { return heroAsset ? heroAsset->id : 0; }
    // Makes the battle stats on the first call, recomputes them after.
    void updateStat();
    HeroStatus* battleStat() const { return mBattleStat.get(); }

private:
    std::unique_ptr<HeroStatus> mBattleStat;
};

}  // namespace game
