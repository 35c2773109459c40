/*
 * Decides once per refresh whether the daily rows roll anew or restore, and hands each row that
 * answer with its index. The other methods answer questions about the rows' keys, professions and
 * grade prices.
 */
#include "src/shop/rows/PanelDailyShop.h"

#include "engine/core/Random.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void PanelDailyShop::start() { refreshRows(); }

void PanelDailyShop::refreshRows() {
    const bool reroll = TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyShop, false).availableCount > 0;
    // Taking the step makes the next refresh in the same period restore the rows instead of
    // rolling them again.
    if (reroll) TimedRewardLimits::countToNextReward(TimedRewardId::DailyShop, 1);
    for (std::size_t i = 0; i < listItemPackageDailyShop.size(); ++i)
        if (listItemPackageDailyShop[i]) listItemPackageDailyShop[i]->setData(this, static_cast<int>(i), reroll);
}

const std::vector<int>& PanelDailyShop::getListAffectedKeyExclusive(PackageType packageType) {
    // The buffer is shared by all calls: the returned reference shows the new list after the next
    // call, so copy it to keep it.
    excluded_.clear();
    for (const auto& row : listItemPackageDailyShop)
        if (row && row->packageType == packageType) excluded_.push_back(row->entityAffectedKey());
    return excluded_;
}

Profession PanelDailyShop::getRandomProfessionWithFilter(const std::function<bool(Profession)>& predicate) const {
    std::vector<Profession> kept;
    // None is a candidate too unless the predicate rejects it, so a result of None does not prove
    // that nothing passed.
    for (int p = static_cast<int>(Profession::None); p <= static_cast<int>(Profession::Striker); ++p)
        if (!predicate || predicate(static_cast<Profession>(p))) kept.push_back(static_cast<Profession>(p));
    if (kept.empty()) return Profession::None;
    return kept[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(kept.size())))];
}

float PanelDailyShop::getMultiplierPriceByGrade(Grade grade) {
    switch (grade) {
        case Grade::Rare: return 1.5f;
        case Grade::Epic: return 2.0f;
        case Grade::Legendary: return 2.5f;
        default: return 1.0f;
    }
}

}  // namespace game
