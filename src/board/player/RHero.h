#pragma once
// A hero of the run's roster: its design, star and hit points.
#include "src/data/design/UnitAssets.h"

namespace game {

class RHero {
public:
    const HeroAsset* heroAsset = nullptr;
    int star = 1;
    float hp = 0;
    float maxHp = 0;

    RHero(const HeroAsset* heroAsset_, int star_);

    // hp stays within 0 ... maxHp; raises OnHeroUpdateHpEvent.
    void updateHp(float amount);
    int id() const { return heroAsset ? heroAsset->id : 0; }
};

}  // namespace game
