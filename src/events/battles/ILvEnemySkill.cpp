/*
 * Fills a skill row and passes its taps to the open boss popup, which decides the selection and
 * calls back to switch the marker. The row only points at its skill and never frees it.
 */
#include "src/events/battles/ILvEnemySkill.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/battles/PopupBossInfoIngame.h"

namespace game {

void ILvEnemySkill::setData(const EnemySkillAsset* skill) {
    skill_ = skill;
    if (engine::Image* image = icon.get(); image && skill) image->setSprite(engine::Resources::load<engine::Sprite>(skill->icon));
}

void ILvEnemySkill::onClick() {
    if (PopupBossInfoIngame* popup = PopupBossInfoIngame::instance()) popup->onClickILvEnemySkill(this);
}

void ILvEnemySkill::activeMarkerSelected(bool isActive) {
    if (engine::GameObject* marker = markerSelected.get()) marker->setActive(isActive);
}

}  // namespace game
