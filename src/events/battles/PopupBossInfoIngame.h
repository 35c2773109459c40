#pragma once
// A boss's portrait, name, level and attack, with a row per skill: tapping a row shows that skill's name,
// cooldown, duration and description. The first row is shown at once; a boss without skills says so.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/battles/ILvEnemySkill.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class Enemy;
struct EnemyAsset;
struct EnemySkillAsset;

class PopupBossInfoIngame : public PopupSingleton<PopupBossInfoIngame> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBossInfoIngame";
    static constexpr std::string_view kTemplateName = "PopupBossInfoIngame";

    engine::Ref<engine::Image> preview;
    engine::Ref<engine::Text> bossName;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> damage;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillCooldown;
    engine::Ref<engine::Text> skillPeriod;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Transform> listSkillContainer;
    ComponentTemplate<ILvEnemySkill> rowTemplate;
    std::vector<engine::Ref<ILvEnemySkill>> skillRows;

    // The boss as the battle knows it: its design, level, attack power and skills.
    void setData(const EnemyAsset* enemyAsset, int level_, int attackPower, std::vector<const EnemySkillAsset*> skills);
    // A boss of the running battle: its design, its level and attack power as it fights, and the design's
    // enemy skills named as its own skills.
    void setData(const Enemy& enemy);
    static std::vector<const EnemySkillAsset*> skillsOf(const EnemyAsset& enemyAsset);
    void onClickILvEnemySkill(ILvEnemySkill* row);
    ILvEnemySkill* selectedRow() const { return selectedRow_.get(); }

private:
    void initUi(const EnemyAsset* enemyAsset, int level_, int attackPower);
    void buildRows(const std::vector<const EnemySkillAsset*>& skills);
    void selectSkill(ILvEnemySkill* row);

    engine::Ref<ILvEnemySkill> selectedRow_;
};

}  // namespace game
