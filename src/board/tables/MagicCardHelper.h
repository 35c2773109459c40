#pragma once
// The grade tables from which magic cards are offered, their coin prices, and card lookups.
#include <vector>

#include "src/core/events/MagicCardBuffEntry.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class MagicCardHelper {
public:
    MagicCardHelper() = delete;

    static const WeightedRandomizer<Grade>& spawningRateMagicCard();
    static const WeightedRandomizer<Grade>& spawningRateMagicCardDungeon();
    static const WeightedRandomizer<Grade>& advancedSummonRate();
    static int getPrice(Grade grade);
    // The first held entry of that card id, or null.
    static const MagicCardAsset* getMagicCardAsset(MagicCardId magicCardId, const std::vector<MagicCardBuffEntry>& listMagicCard);
};

}  // namespace game
