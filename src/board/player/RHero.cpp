#include "src/board/player/RHero.h"

#include <algorithm>

#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/units/HeroStatus.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

namespace game {

RHero::RHero(const HeroAsset* heroAsset_, int star_) : heroAsset(heroAsset_), star(star_) {
    if (heroAsset) {
        auto it = heroAsset->mapBaseStat.find(StatType::Hp);
        const float base = it == heroAsset->mapBaseStat.end() ? 0.0f : it->second.finalValue();
        maxHp = base * (1.0f + static_cast<float>(star - 1) * 0.15f);
    }
    hp = maxHp;
}

RHero::RHero(const HeroAsset* heroAsset_, Player* player_, int star_) : RHero(heroAsset_, star_) { player = player_; }

RHero::~RHero() = default;

void RHero::updateStat() {
    if (!mBattleStat) {
        mBattleStat = std::make_unique<HeroStatus>(*this);
        return;
    }
    mBattleStat->updateStat();
}

void RHero::setFullHp() {
    updateStat();
    maxHp = mBattleStat->maxHp();
    hp = maxHp;
}

HeroBattleToon* RHero::setDataBattle(HeroBattleToon* heroBattleToon) {
    mHeroBattleToon = heroBattleToon;
    return heroBattleToon;
}

HeroBattleToon* RHero::heroBattleToon() const { return mHeroBattleToon.get(); }

void RHero::updateHp(float amount) {
    hp = std::clamp(hp + amount, 0.0f, maxHp);
    EventManager::TriggerEvent(OnHeroUpdateHpEvent{this});
}

}  // namespace game
