/*
 * Shows one relic and whether it can be upgraded. setData, enabling, an event for the same relic
 * and the balance watch all end in updateUi, which reads ownership, level and spare cards afresh
 * and repaints the whole cell. canUpgradeNow is static, so the relic list can ask it without a
 * cell.
 */
#include "src/lobby/collections/ILvLobbyRelic.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupInfoRelic.h"

namespace game {

bool ILvLobbyRelic::canUpgradeNow(const RelicAsset& relic) {
    const LevelHelper& levels = RelicHelper::relicLevels();
    // The level test is strict: one below kMaxLevel still passes, kMaxLevel itself does not. Cards
    // and gold pass when exactly equal to the price.
    return levels.isOwned(relic.id) && levels.getLevel(relic.id, 0) < RelicHelper::kMaxLevel &&
           RelicHelper::relicReservedCards().getReservedCards(relic.id) >= RelicHelper::getUpgradeCardCost(relic) &&
           GoldResource::value() >= RelicHelper::getLevelUpgradeGoldPrice(relic);
}

void ILvLobbyRelic::setData(const RelicAsset& relic, bool owned) {
    // Keeps the address, not a copy, so the relic must stay in place while the cell uses it.
    relicAsset_ = &relic;
    isOwned_ = owned;
    updateUi();
}

void ILvLobbyRelic::updateUi() {
    // The balance watch or a direct call may come before setData; there is nothing to draw then.
    if (!relicAsset_) return;
    const RelicAsset& relic = *relicAsset_;
    isOwned_ = RelicHelper::relicLevels().isOwned(relic.id);
    if (icon) {
        icon->setSprite(LobbySprites::load(relic.icon));
        icon->setGrey(!isOwned_);
        // Has to follow setSprite, since the native size is that of the picture in place.
        icon->setNativeSize();
    }
    if (framePedestal) framePedestal->setSprite(LobbySprites::load(LobbySprites::pedestalGrade(relic.grade)));
    relicLevel = RelicHelper::relicLevels().getLevel(relic.id, 0);
    if (textLevel)
        textLevel->setText(isOwned_ ? CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.level"), relicLevel) : std::string());
    if (textName) {
        textName->setText(engine::Texts::get(relic.displayName));
        textName->setColor(isOwned_ ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
    }
    if (sliderReservedCard)
        sliderReservedCard->setData(RelicHelper::getUpgradeCardCost(relic), RelicHelper::relicReservedCards().getReservedCards(relic.id));
    if (markerUpgradable) markerUpgradable->setActive(canUpgradeNow(relic));
}

void ILvLobbyRelic::onClick() {
    if (relicAsset_) PopupInfoRelic::show(*relicAsset_);
}

void ILvLobbyRelic::onEnable() {
    // Catches up on changes missed while the cell was not listening.
    if (relicAsset_) updateUi();
    EventManager::AddListener<OnRelicDataChanged>(this);
    balances_.start();
}

void ILvLobbyRelic::onDisable() {
    EventManager::RemoveListener<OnRelicDataChanged>(this);
    balances_.stop();
}

}  // namespace game
