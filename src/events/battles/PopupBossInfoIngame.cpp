/*
 * Fills the boss window and keeps its skill details in step with the marked row. Both setData
 * forms end in the same sequence: header texts, then rows, then selection of the first row. Later
 * taps come back from the rows through onClickILvEnemySkill into the same selectSkill. Rows and
 * details point into the design's skill list, so that list must stay in place while the window
 * uses it.
 */
#include "src/events/battles/PopupBossInfoIngame.h"

#include "src/battle/enemies/Enemy.h"
#include "src/data/design/PersistenceAsset.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/battles/ILvEnemySkill.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

std::string seconds(float value) { return CommonUtils::FormatString(engine::Texts::get("boss.info.seconds"), value); }
}  // namespace

// Joins the two lists by skillNameDisplay, in the order of the enemy's own skills. Unnamed skills
// and names without a match are dropped, and the first match wins: own skills A, unnamed, B
// against a list B, A, A give the first A, then B.
std::vector<const EnemySkillAsset*> PopupBossInfoIngame::skillsOf(const EnemyAsset& enemyAsset) {
    std::vector<const EnemySkillAsset*> skills;
    for (const HeroSkillAsset& own : enemyAsset.listSkill)
        for (const EnemySkillAsset& skill : PersistenceAsset::instance().listEnemySkill)
            if (!own.skillNameDisplay.empty() && skill.skillNameDisplay == own.skillNameDisplay) {
                skills.push_back(&skill);
                break;
            }
    return skills;
}

void PopupBossInfoIngame::setData(const Enemy& enemy) {
    const EnemyAsset* asset = enemy.enemyAsset();
    // The cast drops any fraction, so an attack of 99.9 shows as 99. An enemy without a design
    // gets an empty skill list.
    setData(asset, enemy.level(), static_cast<int>(enemy.attackPower), asset ? skillsOf(*asset) : std::vector<const EnemySkillAsset*>{});
}

void PopupBossInfoIngame::setData(const EnemyAsset* enemyAsset, int level_, int attackPower,
                                  std::vector<const EnemySkillAsset*> skills) {
    initUi(enemyAsset, level_, attackPower);
    buildRows(skills);
    // Also called with null when there are no rows, which clears the details of a boss shown
    // before.
    selectSkill(skillRows.empty() ? nullptr : skillRows.front().get());
}

void PopupBossInfoIngame::initUi(const EnemyAsset* enemyAsset, int level_, int attackPower) {
    if (engine::Image* image = preview.get(); image && enemyAsset)
        image->setSprite(engine::Resources::load<engine::Sprite>(enemyAsset->preview));
    setText(bossName, enemyAsset ? engine::Texts::get(enemyAsset->displayName) : std::string());
    setText(level, std::to_string(level_));
    setText(damage, std::to_string(attackPower));
}

void PopupBossInfoIngame::buildRows(const std::vector<const EnemySkillAsset*>& skills) {
    for (const engine::Ref<ILvEnemySkill>& row : skillRows)
        if (ILvEnemySkill* r = row.get()) engine::Object::destroy(r->gameObject());
    skillRows.clear();
    // The marked row was among those just destroyed, so the selection must not outlive them.
    selectedRow_ = {};
    for (const EnemySkillAsset* skill : skills) {
        if (!skill) continue;
        ILvEnemySkill* row = rowTemplate.instantiate(listSkillContainer.get());
        // Without a row from the template the list ends here; rows already made stay usable.
        if (!row) break;
        row->setData(skill);
        row->activeMarkerSelected(false);
        skillRows.emplace_back(row);
    }
}

void PopupBossInfoIngame::onClickILvEnemySkill(ILvEnemySkill* row) { selectSkill(row); }

void PopupBossInfoIngame::selectSkill(ILvEnemySkill* row) {
    // Unmarking comes first, so tapping the row that is already selected leaves it marked.
    if (ILvEnemySkill* previous = selectedRow_.get()) previous->activeMarkerSelected(false);
    selectedRow_ = row ? engine::Ref<ILvEnemySkill>(row) : engine::Ref<ILvEnemySkill>{};
    const EnemySkillAsset* skill = row ? row->skill() : nullptr;
    if (!skill) {
        setText(skillName, engine::Texts::get("boss.info.noSkill"));
        setText(skillCooldown, "");
        setText(skillPeriod, "");
        setText(description, "");
        return;
    }
    row->activeMarkerSelected(true);
    setText(skillName, engine::Texts::get(skill->skillNameDisplay));
    setText(skillCooldown, seconds(skill->effectStat.cooldown));
    setText(skillPeriod, seconds(skill->effectStat.duration));
    // The design holds the description's text key; the values fill the text it names.
    StringFormation shown = skill->valueFormation;
    // Replaced in a copy, since the design must keep the key: the next selection looks it up
    // again.
    shown.content = engine::Texts::get(shown.content);
    setText(description, shown.getFormattedContent());
}

PopupBossInfoIngame* CanvasGlobal::showPopupBossInfoIngame(const Enemy& boss) {
    PopupBossInfoIngame* popup = showPopup<PopupBossInfoIngame>();
    if (popup) popup->setData(boss);
    return popup;
}

}  // namespace game
