/*
 * Sums three buff sources into a fresh holder per call; amounts under the same key add up.
 */
#include "src/data/buffs/OuterBuff.h"

#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/tables/SmallTables.h"

namespace game {

BuffHolder OuterBuff::build() {
    BuffHolder outer;
    outer.stack(RelicHelper::buildOutterBuff());
    outer.stack(TalentHelper::buildTalentBuff());
    outer.stack(HeroHelper::buildHeroTalentBuff());
    return outer;
}

}  // namespace game
