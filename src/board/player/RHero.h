#pragma once
// A hero of the run's roster: its design, star, hit points, and the battle stats built from them.
#include <memory>

#include "engine/core/Ref.h"
#include "src/data/design/UnitAssets.h"

namespace game {

class HeroBattleToon;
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

    // hp stays within 0 ... maxHp; raises OnHeroUpdateHpEvent.
    void updateHp(float amount);
    int id() const { return heroAsset ? heroAsset->id : 0; }
    // Makes the battle stats on the first call, recomputes them after.
    void updateStat();
    HeroStatus* battleStat() const { return mBattleStat.get(); }
    float hpPercent() const { return maxHp > 0 ? hp / maxHp : 0.0f; }
    // hp = maxHp = the stat-built max hp.
    void setFullHp();
    // The hero's unit in the battle being fought; absent between battles.
    HeroBattleToon* setDataBattle(HeroBattleToon* heroBattleToon);
    HeroBattleToon* heroBattleToon() const;

private:
    std::unique_ptr<HeroStatus> mBattleStat;
    engine::Ref<HeroBattleToon> mHeroBattleToon;
};

}  // namespace game
