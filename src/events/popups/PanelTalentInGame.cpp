/*
 * Fills the talent rows by their position in the list, then the skill texts from the hero's first
 * skill. The asset is kept by pointer, so it must outlive the panel.
 */
#include "src/events/popups/PanelTalentInGame.h"

#include "engine/resources/TextTable.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/popups/IlvHeroTalent.h"

namespace game {

void PanelTalentInGame::init(const HeroAsset& asset) {
    heroAsset = &asset;
    for (std::size_t i = 0; i < listItemTalent.size(); ++i)
        if (IlvHeroTalent* row = listItemTalent[i].get()) row->setData(asset, static_cast<int>(i));
    // Placed after the rows, so a hero without skills still shows talents; the skill texts then
    // stay as they were.
    if (asset.listSkill.empty()) return;
    const HeroSkillAsset& skill = asset.listSkill.front();
    if (engine::Text* t = textSkillName.get()) t->setText(engine::Texts::get(skill.skillNameDisplay));
    if (engine::Text* t = textSkillCooldown.get())
        t->setText(CommonUtils::FormatString(engine::Texts::get("heroInfoInGame.cooldown"), asset.skillCD));
    // Copied so that translating the content leaves the shared asset's key intact.
    StringFormation description = skill.valueFormation;
    description.content = engine::Texts::get(description.content);
    if (engine::Text* t = textSkillDescription.get()) t->setText(description.getFormattedContent());
}

void PanelTalentInGame::onClickUpgrade() { InstanceStack<UiIngameCoin>::refreshAll(); }

}  // namespace game
