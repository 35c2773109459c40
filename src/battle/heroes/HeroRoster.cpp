/*
 * Maps a hero's id to the unit class put on its game object, and tells without building the unit
 * whether it shoots. Ids with a class of their own are listed by hand in two switches, in shoots
 * and in addUnit, which have to agree. Other ids fall back to isRanged in both, so the two answers
 * match there by themselves. A new hero class needs an entry in both switches, or shoots judges it
 * by attack range alone.
 */
#include "src/battle/heroes/HeroRoster.h"

#include "engine/core/GameObject.h"
#include "src/battle/heroes/Hero23.h"
#include "src/battle/heroes/Hero24.h"
#include "src/battle/heroes/Hero25.h"
#include "src/battle/heroes/Hero28.h"
#include "src/battle/heroes/Hero33.h"
#include "src/battle/heroes/Hero34.h"
#include "src/battle/heroes/Hero35.h"
#include "src/battle/heroes/Hero41.h"
#include "src/battle/heroes/Hero42.h"
#include "src/battle/heroes/Hero43.h"
#include "src/battle/heroes/Hero44.h"
#include "src/battle/heroes/Hero45.h"
#include "src/battle/heroes/Hero46.h"
#include "src/battle/heroes/Hero49.h"
#include "src/battle/heroes/HeroAmira.h"
#include "src/battle/heroes/HeroChocota.h"
#include "src/battle/heroes/HeroFaye.h"
#include "src/battle/heroes/HeroFreka.h"
#include "src/battle/heroes/HeroGrillbear.h"
#include "src/battle/heroes/HeroHelevan.h"
#include "src/battle/heroes/HeroJorvik.h"
#include "src/battle/heroes/HeroKingmane.h"
#include "src/battle/heroes/HeroLucia.h"
#include "src/battle/heroes/HeroMeowpid.h"
#include "src/battle/heroes/HeroRanged.h"
#include "src/battle/heroes/HeroRobin.h"
#include "src/battle/heroes/HeroShiori.h"
#include "src/battle/heroes/HeroValen.h"
#include "src/battle/heroes/HeroZappy.h"

namespace game {

// Reads the hero's base attack range. A hero without that stat counts as melee; a range of exactly
// 3.0 counts as ranged, 2.9 does not.
bool HeroRoster::isRanged(const HeroAsset& hero) {
    const auto range = hero.mapBaseStat.find(StatType::AtkRange);
    return range != hero.mapBaseStat.end() && range->second.value >= kRangedFrom;
}

// A listed id gets a fixed answer that follows its class, even if its base range lies on the other
// side of kRangedFrom. Id 5, for example, is HeroGrillbear, which derives from HeroRanged, so it
// is true; id 3 is HeroFaye, which derives straight from HeroBattleToon, so it is false.
bool HeroRoster::shoots(const HeroAsset& hero) {
    switch (hero.id) {
        case 1: case 4: case 5: case 6: case 9: case 10: case 11: case 14:
        case 23: case 25: case 28: case 34: case 44: case 45: case 46: return true;
        case 2: case 3: case 7: case 8: case 12: case 13:
        case 24: case 33: case 35: case 41: case 42: case 43: case 49: return false;
        default: return isRanged(hero);
    }
}

// Adds a new component on every call without looking for an existing one, so call it once per game
// object.
HeroBattleToon* HeroRoster::addUnit(engine::GameObject* go, const HeroAsset& hero) {
    switch (hero.id) {
        case 1: return go->addComponent<HeroAmira>();
        case 2: return go->addComponent<HeroChocota>();
        case 3: return go->addComponent<HeroFaye>();
        case 4: return go->addComponent<HeroFreka>();
        case 5: return go->addComponent<HeroGrillbear>();
        case 6: return go->addComponent<HeroHelevan>();
        case 7: return go->addComponent<HeroJorvik>();
        case 8: return go->addComponent<HeroKingmane>();
        case 9: return go->addComponent<HeroLucia>();
        case 10: return go->addComponent<HeroMeowpid>();
        case 11: return go->addComponent<HeroRobin>();
        case 12: return go->addComponent<HeroShiori>();
        case 13: return go->addComponent<HeroValen>();
        case 14: return go->addComponent<HeroZappy>();
        case 23: return go->addComponent<Hero23>();
        case 24: return go->addComponent<Hero24>();
        case 25: return go->addComponent<Hero25>();
        case 28: return go->addComponent<Hero28>();
        case 33: return go->addComponent<Hero33>();
        case 34: return go->addComponent<Hero34>();
        case 35: return go->addComponent<Hero35>();
        case 41: return go->addComponent<Hero41>();
        case 42: return go->addComponent<Hero42>();
        case 43: return go->addComponent<Hero43>();
        case 44: return go->addComponent<Hero44>();
        case 45: return go->addComponent<Hero45>();
        case 46: return go->addComponent<Hero46>();
        case 49: return go->addComponent<Hero49>();
        default: break;
    }
    // An unlisted hero with range 3.5 gets HeroRanged and one with range 1 the plain melee unit,
    // so no id ends up without a unit class.
    if (isRanged(hero)) return go->addComponent<HeroRanged>();
    return go->addComponent<HeroBattleToon>();
}

}  // namespace game
