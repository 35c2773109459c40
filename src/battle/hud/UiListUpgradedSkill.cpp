/*
 * Makes preview items from a template, keeps weak track of them and later finds one by its bonus
 * record to change its count.
 */
#include "src/battle/hud/UiListUpgradedSkill.h"

namespace game {

ILvUpgradedSkillPreview* UiListUpgradedSkill::addNewSkillPreview(const WaveBonusAsset* upgradeAsset) {
    // Without a layout the items go directly under this object.
    ILvUpgradedSkillPreview* item = prefabItem.instantiate(layout.get() ? layout.get() : transform());
    if (!item) return nullptr;
    item->setUpgradeAsset(upgradeAsset);
    items_.emplace_back(item);
    return item;
}

void UiListUpgradedSkill::updateCount(const WaveBonusAsset* upgradeAsset, int value) {
    // A record added twice has two items, and the search stops at the first living one.
    for (const engine::Ref<ILvUpgradedSkillPreview>& ref : items_)
        if (ILvUpgradedSkillPreview* item = ref.get(); item && item->upgradeAsset() == upgradeAsset) {
            item->setCount(value);
            return;
        }
}

}  // namespace game
