/*
 * Creates and refreshes the battle stats that a hero record owns.
 */
#include "src/board/run/RHero.h"

#include "src/battle/units/HeroStatus.h"

namespace game {

// Defined here because unique_ptr needs the complete HeroStatus to delete it.
RHero::~RHero() = default;

void RHero::updateStat() {
    if (!mBattleStat) {
        mBattleStat = std::make_unique<HeroStatus>(*this);
        return;
    }
    mBattleStat->updateStat();
}

}  // namespace game
