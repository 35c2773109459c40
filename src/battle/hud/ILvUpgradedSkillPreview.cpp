/*
 * Fills the hud.upgradedSkill.count text with a number and puts it on the label, skipping the work
 * when no label is bound.
 */
#include "src/battle/hud/ILvUpgradedSkillPreview.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void ILvUpgradedSkillPreview::setCount(int count) {
    if (engine::Text* text = textCount.get()) text->setText(CommonUtils::FormatString(engine::Texts::get("hud.upgradedSkill.count"), count));
}

}  // namespace game
