/*
 * Lists the achievements as rows and re-sorts them after each claim event. init builds one row per
 * asset, and updateUi reads the flags the rows keep, so OnEvent has to refresh the rows first.
 * countReady stands apart: it asks AchievementHelper directly and works with no window open.
 */
#include "src/lobby/quests/PopupAchievement.h"

#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/AchievementHelper.h"

namespace game {

void PopupAchievement::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<OnQuestClaimed>(this);
}

void PopupAchievement::onDisable() {
    // Undone in the reverse order of onEnable, so the listener is gone before the base class shuts
    // down its part.
    EventManager::RemoveListener<OnQuestClaimed>(this);
    Popup::onDisable();
}

void PopupAchievement::init() {
    listItem.clear();
    for (const AchievementAsset& asset : PersistenceAsset::instance().listAchievement)
        if (ILvAchievement* row = itemTemplate.instantiate(content.get())) {
            row->setData(asset);
            listItem.emplace_back(row);
        }
    updateUi();
}

void PopupAchievement::updateUi() {
    readyClaimCount = 0;
    for (const engine::Ref<ILvAchievement>& ref : listItem) {
        ILvAchievement* row = ref.get();
        if (!row) continue;
        // Ready is tested before the maximum level, so a row with both flags set goes to the top
        // and is counted.
        if (row->isReadyClaim) {
            ++readyClaimCount;
            row->gameObject()->transform()->setAsFirstSibling();
        } else if (row->isReachedMaxLevel) {
            row->gameObject()->transform()->setAsLastSibling();
        }
    }
}

void PopupAchievement::OnEvent(OnQuestClaimed) {
    for (const engine::Ref<ILvAchievement>& ref : listItem)
        if (ILvAchievement* row = ref.get()) row->updateUi();
    updateUi();
}

int PopupAchievement::countReady() {
    int count = 0;
    // Walks the design list and not the rows, which is why it can be static.
    for (const AchievementAsset& asset : PersistenceAsset::instance().listAchievement)
        if (AchievementHelper::isReadyClaim(asset) && !AchievementHelper::isReachedMaxLevel(asset)) ++count;
    return count;
}

}  // namespace game
