// The hero helper's look-ups over run heroes and battle units, defined beside the units they read so that
// the helper's data stand below them.
#include "src/data/heroes/HeroHelper.h"

#include "src/battle/units/Character.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/RHero.h"

namespace game {

int HeroHelper::getHeroPower(const RHero& hero) {
    const HeroStatus* stat = hero.battleStat();
    if (!hero.heroAsset || !stat) return 0;
    return getHeroPower(hero.heroAsset->profession, stat->atkDmg(), stat->def(), stat->maxHp());
}

float HeroHelper::getValueSkill(const Character* character, int skillIndex, int valueIndex) {
    return character ? character->getValueSkill(valueIndex, skillIndex) : 0.0f;
}

float HeroHelper::getElementalBuffValue(const Character& character, const Character& target) {
    return getElementalBuffValue(character.elemental, target.elemental);
}

float HeroHelper::getElementalBuffDuration(const Character& character, const Character& target) {
    return getElementalBuffDuration(character.elemental, target.elemental);
}

std::vector<EffectType> HeroHelper::getBadEffects(const Character& character) {
    std::vector<EffectType> active;
    for (EffectType effect : badEffects())
        if (character.isEffectActivating(effect)) active.push_back(effect);
    return active;
}

}  // namespace game
