#pragma once
// Which unit class a hero's battle template carries: the roster heroes their own, the others a plain
// ranged or melee unit by their attack range.
#include "src/data/design/UnitAssets.h"

namespace engine {
class GameObject;
}

namespace game {

class HeroBattleToon;

class HeroRoster {
public:
    // From this range on a hero without a class of its own shoots.
    static constexpr float kRangedFrom = 3.0f;

    static HeroBattleToon* addUnit(engine::GameObject* go, const HeroAsset& hero);
    static bool isRanged(const HeroAsset& hero);
    // Whether the unit addUnit gives the hero is a ranged one.
    static bool shoots(const HeroAsset& hero);
};

}  // namespace game
