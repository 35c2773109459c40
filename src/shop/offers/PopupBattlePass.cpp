/*
 * Builds the pass rows once and shows the level, the progress inside it and the position on the
 * whole ladder. All of it is written at start from BattlePassHelper.
 */
#include "src/shop/offers/PopupBattlePass.h"

#include <algorithm>

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void PopupBattlePass::start() {
    init();
    updateLevelProgress();
}

void PopupBattlePass::init() {
    // Existing rows end the call, so calling it again adds no duplicates.
    if (!rows.empty() || !prefabILvBattlePass) return;
    const auto& list = BattlePassHelper::listRewardInfo();
    for (int index = 0; index < BattlePassHelper::maxLevel && index < static_cast<int>(list.size()); ++index)
        if (ILvBattlePass* row = prefabILvBattlePass(layout ? layout.get() : transform())) {
            row->setData(list[static_cast<std::size_t>(index)]);
            rows.emplace_back(row);
        }
}

void PopupBattlePass::updateLevelProgress() {
    const int level = BattlePassHelper::levelRounded();
    if (textLevel) textLevel->setText(std::to_string(level));
    // Level 1 is the empty end of the ladder: with a maximum of 15, level 8 gives 7 / 14, half a
    // bar.
    const float ladder = std::clamp((BattlePassHelper::currentLevel() - 1.0f) / static_cast<float>(BattlePassHelper::maxLevel - 1), 0.0f, 1.0f);
    if (levelProgress) levelProgress->setLocalScale({ladder, 1, 1});
    // Progress is counted from the current level's own threshold: with thresholds 100 and 300, 150
    // XP reads as 50 of 200 and fills a quarter. A span of zero leaves the bar empty instead of
    // dividing by it.
    const std::int64_t low = BattlePassHelper::getXpOfLevel(level);
    const std::int64_t p = BattlePassHelper::getXp() - low;
    const std::int64_t span = BattlePassHelper::getXpOfLevel(level + 1) - low;
    if (textLevelProgressTop) textLevelProgressTop->setText(CommonUtils::FormatString(engine::Texts::get(kProgressFormat), p, span));
    if (levelProgressTop)
        levelProgressTop->setLocalScale({span > 0 ? std::clamp(static_cast<float>(p) / static_cast<float>(span), 0.0f, 1.0f) : 0.0f, 1, 1});
}

}  // namespace game
