/*
 * Keeps a hero's hit points and its battle stats, made on first need, in step with its owner,
 * design and star. setData fills the record, computes the stats and then copies their maximum into
 * hp; updateHp, updateHpPercent and healHpUi all pass through changeHp.
 */
#include "src/board/player/RHero.h"

#include <algorithm>

#include "src/board/player/HeroStatus.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

namespace game {

RHero::RHero() = default;

RHero::RHero(const HeroAsset* heroAsset_, Player* player_, int star_) { setData(player_, heroAsset_, star_); }

RHero::~RHero() = default;

RHero& RHero::setData(Player* player_, const HeroAsset* heroAsset_, int star_) {
    // The stats read their owner and design when made, so a new owner or design needs new stats.
    if (player_ != player || heroAsset_ != heroAsset) mBattleStat.reset();
    // HeroStatus is built from this record, so the fields must be set before updateStat runs.
    player = player_;
    heroAsset = heroAsset_;
    if (star < kStarKept) star = star_;
    updateStat();
    setFullHp();
    return *this;
}

void RHero::updateStat() {
    if (!mBattleStat) mBattleStat = std::make_unique<HeroStatus>(*this);
    else mBattleStat->updateStat();
}

void RHero::setFullHp() {
    if (!mBattleStat) updateStat();
    maxHp = mBattleStat->maxHp();
    hp = maxHp;
}

void RHero::changeHp(float amount) {
    hp = std::clamp(hp + amount, 0.0f, maxHp);
    OnHeroUpdateHpEvent::trigger(this);
}

void RHero::updateHp(float amount) { changeHp(amount); }

// The percent is a fraction: 0.25 with a maxHp of 200 adds 50.
void RHero::updateHpPercent(float percent) { changeHp(percent * maxHp); }

void RHero::healHpUi(float value, bool isPercent) { changeHp(isPercent ? value * maxHp : value); }

}  // namespace game
