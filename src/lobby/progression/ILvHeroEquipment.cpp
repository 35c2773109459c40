/*
 * Drives one equipment row in three steps: computeState caches level, cap, bonus and price,
 * updateUi draws them, and canLevelUp judges the next level from them. Only the stone count is
 * read live. Any change of level therefore needs computeState before the next canLevelUp or
 * updateUi, or both work with the old price.
 */
#include "src/lobby/progression/ILvHeroEquipment.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/RewardType.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"

namespace game {

void ILvHeroEquipment::setData(const HeroAsset& hero) {
    heroAsset = &hero;
    isOwned = HeroHelper::heroLevels().isOwned(hero.id);
    computeState();
    updateUi();
}

// Enabling can come before setData; both calls then return at once because there is no hero yet.
void ILvHeroEquipment::onEnable() {
    computeState();
    updateUi();
}

void ILvHeroEquipment::computeState() {
    if (!heroAsset) return;
    isOwned = HeroHelper::heroLevels().isOwned(heroAsset->id);
    const int stored = EquipmentHelper::getLevel(heroAsset->id, statBuff);
    equipmentLevel = isOwned ? stored : 0;
    maxLevelCanUpgrade = EquipmentHelper::getMaxLevelCanUpgrade(heroAsset->id);
    // The bonus the stats really take: nothing at level 1.
    buffValue = isOwned ? EquipmentHelper::getStatBuffValueByLevel(*heroAsset, statBuff).value : 0;
    // Every fifth level takes the advancement stone: a piece at level 10 needs it, one at 11 to 14
    // the profession's enhancement stone. The flag also picks the price here, the count in
    // heldStones, the currency icon and the popup in refuse, so the four agree.
    isAdvancement = stored % 5 == 0;
    price = isAdvancement ? EquipmentHelper::getPriceAdvancementStoneUpgrade(equipmentLevel)
                          : EquipmentHelper::getPriceEnhancementStoneUpgrade(equipmentLevel);
}

int ILvHeroEquipment::heldStones() const {
    if (!heroAsset) return 0;
    return isAdvancement ? EquipmentHelper::getReserveStone() : EquipmentHelper::getReserveStone(heroAsset->profession);
}

void ILvHeroEquipment::updateUi() {
    if (!heroAsset) return;
    auto text = [](std::string_view key, auto... args) { return CommonUtils::FormatString(engine::Texts::get(key), args...); };
    if (textLevel) textLevel->setText(text("lobbyHeroes.equipment.level", equipmentLevel, maxLevelCanUpgrade));
    if (textValueBuff) textValueBuff->setText(text("lobbyHeroes.equipment.bonus", static_cast<int>(buffValue)));
    // Shows the hero's level plus one: a hero at level 12 reads 13.
    if (textLevelRequireToLevelUp)
        textLevelRequireToLevelUp->setText(text("lobbyHeroes.equipment.requires", HeroHelper::heroLevels().getLevel(heroAsset->id, 0) + 1));
    if (iconCurrency)
        iconCurrency->setSprite(LobbySprites::load(isAdvancement ? LobbySprites::advancementStone()
                                                                 : LobbySprites::enhancementStone(heroAsset->profession)));
    if (textPrice) textPrice->setText(text("lobbyHeroes.equipment.price", heldStones(), price));
    if (nodeUpgrade) {
        const int stored = EquipmentHelper::getLevel(heroAsset->id, statBuff);
        nodeUpgrade->setState(!isOwned ? TriState::State1 : stored == maxLevelCanUpgrade ? TriState::State3 : TriState::State2);
    }
}

bool ILvHeroEquipment::canLevelUp() const {
    return heroAsset && isOwned && equipmentLevel < maxLevelCanUpgrade && heldStones() >= price;
}

void ILvHeroEquipment::refuse() {
    Toast::raise(engine::Texts::get("lobbyHeroes.toast.notEnoughStones"), kToastSeconds);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->showPopupSource(isAdvancement ? RewardType::EquipmentAdvancementStone : RewardType::EquipmentEnhancementStone);
}

int ILvHeroEquipment::onClickLevelUp() {
    if (!canLevelUp()) {
        refuse();
        return 0;
    }
    // The upgrade can still fail after canLevelUp passed; the row is recomputed and redrawn either
    // way, and 0 is returned.
    const int raised = EquipmentHelper::upgrade(*heroAsset, statBuff) ? 1 : 0;
    computeState();
    updateUi();
    return raised;
}

int ILvHeroEquipment::onClickBatchLevelUp() {
    if (!canLevelUp()) {
        refuse();
        return 0;
    }
    int raised = 0;
    // State is recomputed inside the loop because each level can change both the price and the
    // kind of stone. From level 8 with a cap of 12, levels 8 and 9 use enhancement stones, 10 an
    // advancement stone, 11 an enhancement stone, and at 12 canLevelUp ends the loop. Too few
    // stones or a failed upgrade ends it sooner.
    while (canLevelUp() && EquipmentHelper::upgrade(*heroAsset, statBuff)) {
        ++raised;
        computeState();
    }
    // Drawn once, after the last level.
    updateUi();
    Toast::raise(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.toast.levelsRaised"), raised), kToastSeconds);
    return raised;
}

}  // namespace game
