/*
 * Holds the magic card weights and prices and turns held cards into one buff. Each card's target
 * is joined into a text key, and its value at the held star count is added to the buff under that
 * key.
 */
#include "src/board/tables/MagicCardHelper.h"

namespace game {

const WeightedRandomizer<Grade>& MagicCardHelper::spawningRateMagicCard() {
    // These weights add up to 100, so Common has 75 of 100.
    static const WeightedRandomizer<Grade> table({{Grade::Common, 75}, {Grade::Rare, 20}, {Grade::Epic, 5}});
    return table;
}

const WeightedRandomizer<Grade>& MagicCardHelper::spawningRateMagicCardDungeon() {
    // These add up to 80, not 100: Epic has 50 of 80, and the order of likelihood is the reverse
    // of the normal table.
    static const WeightedRandomizer<Grade> table({{Grade::Common, 10}, {Grade::Rare, 20}, {Grade::Epic, 50}});
    return table;
}

const WeightedRandomizer<Grade>& MagicCardHelper::advancedSummonRate() {
    // Common has no entry, so this table cannot yield it.
    static const WeightedRandomizer<Grade> table({{Grade::Rare, 0.2f}, {Grade::Epic, 0.9f}});
    return table;
}

int MagicCardHelper::getPrice(Grade grade) {
    switch (grade) {
        case Grade::Common: return 50;
        case Grade::Rare: return 250;
        case Grade::Epic: return 2500;
        default: return 0;
    }
}

std::string MagicCardHelper::buildTargetKey(EntityType entity, StatType stat, MagicCardId cardId, Elemental elemental) {
    // All four parts, None included, so a card's key never meets a synergy's (HeroAtkNoneFire, HeroAtkFire).
    return buffKey(entity, stat, cardId, elemental);
}

MagicCardBuff MagicCardHelper::buildBuff(const std::vector<MagicCardBuffEntry>& listCardStarHolder) {
    MagicCardBuff buff;
    for (const MagicCardBuffEntry& entry : listCardStarHolder) {
        // Entries without a card or without values are skipped, which also keeps the index 0 below
        // in range.
        if (!entry.magicCardAsset || entry.magicCardAsset->valueIncrement.listValue.empty()) continue;
        // Only the first value of the list counts; further ones have no effect on the buff.
        const ValueIncrement& first = entry.magicCardAsset->valueIncrement.listValue[0];
        // Cards that share all four key parts update the same key.
        buff.update(buildTargetKey(*entry.magicCardAsset), first.getValue(entry.starCount), first.isPercentage);
    }
    return buff;
}

const MagicCardAsset* MagicCardHelper::getMagicCardAsset(MagicCardId magicCardId,
                                                         const std::vector<MagicCardBuffEntry>& listMagicCard) {
    for (const MagicCardBuffEntry& entry : listMagicCard)
        if (entry.magicCardAsset && entry.magicCardAsset->cardId == magicCardId) return entry.magicCardAsset;
    return nullptr;
}

}  // namespace game
