#pragma once
// The grade tables from which magic cards are offered, their coin prices, and card lookups.
#include <vector>

#include <string>

#include "src/core/events/MagicCardBuffEntry.h"
#include "src/data/buffs/BuffHolder.h"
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
    // The buff key of entity, stat, card effect and element, names joined, None parts included.
    static std::string buildTargetKey(EntityType entity, StatType stat, MagicCardId cardId, Elemental elemental);
    static std::string buildTargetKey(const MagicCardAsset& asset) {
        return buildTargetKey(asset.buffTarget.entity, asset.buffTarget.stat, asset.cardId, asset.elemental);
    }
    // Each held card adds its first value at its star under its key, as a percentage when that value is one.
    static MagicCardBuff buildBuff(const std::vector<MagicCardBuffEntry>& listCardStarHolder);
    // The first held entry of that card id, or null.
    static const MagicCardAsset* getMagicCardAsset(MagicCardId magicCardId, const std::vector<MagicCardBuffEntry>& listMagicCard);
};

}  // namespace game
