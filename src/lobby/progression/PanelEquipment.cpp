/*
 * Hands one hero to its rows and keeps the alarm badge in step with what can be upgraded. It
 * listens for hero changes only while enabled, so one that happens while it is disabled does not
 * redraw it.
 */
#include "src/lobby/progression/PanelEquipment.h"

#include "engine/core/GameObject.h"
#include "src/core/events/EventManager.h"
#include "src/data/equipment/EquipmentHelper.h"

namespace game {

void PanelEquipment::init(const HeroAsset& hero) {
    heroAsset = &hero;
    // The entries are used unchecked, so none may be null.
    for (ILvHeroEquipment* row : listILvEquipment) row->setData(hero);
    updateAlarm();
}

void PanelEquipment::updateAlarm() {
    if (alarm && heroAsset) alarm->setActive(EquipmentHelper::canUpgradeEquipment(*heroAsset));
}

void PanelEquipment::onEnable() { EventManager::AddListener<OnHeroDataChanged>(this); }
void PanelEquipment::onDisable() { EventManager::RemoveListener<OnHeroDataChanged>(this); }

void PanelEquipment::OnEvent(OnHeroDataChanged) {
    for (ILvHeroEquipment* row : listILvEquipment) row->updateUi();
    updateAlarm();
}

}  // namespace game
