/*
 * Shows one relic slot and keeps its level text current. setData binds a relic or empties the slot
 * with null, and updateUi writes the level. Relic events are heard only while the slot is enabled.
 */
#include "src/lobby/collections/ILvLobbyEquippedRelic.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/relics/RelicHelper.h"
#include "src/ui/widgets/LobbySprites.h"

namespace game {

void ILvLobbyEquippedRelic::setData(const RelicAsset* relic) {
    // Stored before updateUi, which reads the relic from this field.
    relicAsset_ = relic;
    if (relic) {
        if (icon) icon->setSprite(LobbySprites::load(relic->icon));
        updateUi();
    }
    // An empty slot hides its parts and leaves the old sprite and text in them, so they must be
    // filled before they are shown again.
    if (icon) icon->gameObject()->setActive(relic != nullptr);
    if (textLevel) textLevel->gameObject()->setActive(relic != nullptr);
    if (frameSelecting) frameSelecting->setActive(relic != nullptr);
}

void ILvLobbyEquippedRelic::updateUi() {
    if (relicAsset_ && textLevel)
        textLevel->setText(display::NumberFormat::formatLevel(RelicHelper::relicLevels().getLevel(relicAsset_->id, 0),
                                                              engine::Texts::get("lobbyHeroes.levelPrefix")));
}

void ILvLobbyEquippedRelic::onEnable() {
    // Catches up on level changes made while the slot was disabled and not listening.
    if (relicAsset_) updateUi();
    EventManager::AddListener<OnRelicDataChanged>(this);
}

void ILvLobbyEquippedRelic::onDisable() { EventManager::RemoveListener<OnRelicDataChanged>(this); }

}  // namespace game
