/*
 * Builds the detail window of one hero and keeps its numbers current. show opens the window and
 * passes the hero to setData, which runs setupHero for the parts fixed by the hero and then
 * updateUi for those that change. While the window is enabled, OnHeroDataChanged runs updateUi
 * again, so upgrades made in the talents tab reach the figures here. The window's own upgrade
 * button repeats both steps, leaving the figure alone.
 */
#include "src/lobby/progression/PopupHeroInfo.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/buffs/OuterBuff.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PanelEquipment.h"
#include "src/lobby/progression/PanelTalents.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"

namespace game {
namespace {

std::string levelText(int level) { return CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.level"), level); }

}  // namespace

PopupHeroInfo* PopupHeroInfo::show(const HeroAsset& hero) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupHeroInfo* popup = canvas ? canvas->showPopup<PopupHeroInfo>() : nullptr;
    if (popup) popup->setData(hero);
    return popup;
}

HeroInfoStats PopupHeroInfo::computeStats(const HeroAsset& hero) {
    // Built once and shared by the three stats below.
    const BuffHolder outer = OuterBuff::build();
    auto stat = [&](StatType type) {
        const auto base = hero.mapBaseStat.find(type);
        // A stat missing from the hero's base map starts from an empty BuffValue, so bonuses can
        // still raise it.
        BuffValue sum = base == hero.mapBaseStat.end() ? BuffValue{} : base->second;
        // Asked without a stat type, so attack, defense and HP all take the same level bonus,
        // unlike the equipment and outer bonuses.
        sum += HeroHelper::getBuffValueByLevel(hero);
        sum += EquipmentHelper::getStatBuffValueByLevel(hero, type);
        sum += outer.getBuffValue(EntityType::Hero, type);
        // The four sources are added up first and resolved once, at the end.
        return sum.finalValue();
    };
    HeroInfoStats stats{stat(StatType::Atk), stat(StatType::Def), stat(StatType::Hp), 0};
    // Power depends on the three finished stats, so it starts at 0 and is filled last.
    stats.power = HeroHelper::getHeroPower(hero.profession, stats.attack, stats.defense, stats.hp);
    return stats;
}

void PopupHeroInfo::setData(const HeroAsset& hero) {
    heroAsset = &hero;
    // Must come before updateUi, which reads the isOwned set here.
    setupHero(true);
    updateUi();
}

void PopupHeroInfo::setupHero(bool withPreview) {
    // Needs a hero: setData has just stored one, and onClickButtonUpgrade returns early without
    // one.
    const HeroAsset& hero = *heroAsset;
    isOwned = HeroHelper::heroLevels().isOwned(hero.id);
    // Tab 0 is talents and tab 1 equipment, as onTabChanged maps them. The callback holds a plain
    // this, so the tab bar must not call it once the window is gone.
    if (uiTab) uiTab->setData(0, [this] { onTabChanged(); });
    // Runs again after each level gained through the window's button, which gives the talents tab
    // its new prices.
    if (panelTalents) panelTalents->init(hero);
    if (panelEquipment) panelEquipment->init(hero);
    if (withPreview) PopupSelectHeroSkin::showSkinPreview(previewHolder, hero.id, HeroHelper::getPickedUpSkin(hero.id));
    if (iconProfession) iconProfession->setSprite(LobbySprites::load(LobbySprites::profession(hero.profession)));
    if (iconElemental) iconElemental->setSprite(LobbySprites::load(LobbySprites::elemental(hero.elemental)));
    if (UITop) UITop->setSprite(LobbySprites::load(LobbySprites::elemental(hero.elemental)));
    if (ribbon) ribbon->setSprite(LobbySprites::load(LobbySprites::ribbonGrade(hero.grade)));
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
    if (textProfession) textProfession->setText(enumName(hero.profession));
    if (textElemental) textElemental->setText(enumName(hero.elemental));
}

void PopupHeroInfo::onTabChanged() {
    // Without a tab bar the talents panel is the one shown.
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    if (panelTalents && panelTalents->panelRoot) panelTalents->panelRoot->setActive(tab == 0);
    if (panelEquipment && panelEquipment->panelRoot) panelEquipment->panelRoot->setActive(tab == 1);
}

void PopupHeroInfo::updateUi() {
    // An event can arrive before setData has stored a hero.
    if (!heroAsset) return;
    const HeroAsset& hero = *heroAsset;
    heroLevel = HeroHelper::heroLevels().getLevel(hero.id, 0);
    // A hero not owned shows level 99 here, yet its equipment levels below show 0.
    if (textLevel) textLevel->setText(display::NumberFormat::formatNumber(isOwned ? heroLevel : kNotOwnedLevel));
    // Read again on every refresh: the equipment rows raise their levels while the window is up.
    auto equipmentLevel = [&](StatType stat) { return levelText(isOwned ? EquipmentHelper::getLevel(hero.id, stat) : 0); };
    if (textLevelEquipmentAttack) textLevelEquipmentAttack->setText(equipmentLevel(StatType::Atk));
    if (textLevelEquipmentDefense) textLevelEquipmentDefense->setText(equipmentLevel(StatType::Def));
    if (textLevelEquipmentHp) textLevelEquipmentHp->setText(equipmentLevel(StatType::Hp));
    const HeroInfoStats stats = computeStats(hero);
    // The cast drops the fraction: 152.9 is shown as 152.
    auto number = [](float value) { return display::NumberFormat::formatNumber(static_cast<int>(value)); };
    if (textAtk) textAtk->setText(number(stats.attack));
    if (textDef) textDef->setText(number(stats.defense));
    if (textHp) textHp->setText(number(stats.hp));
    if (textPower) textPower->setText(display::NumberFormat::formatNumber(stats.power));
    goldPrice = HeroHelper::getLevelUpgradeGoldPrice(hero);
    upgradeCardCost = HeroHelper::getUpgradeCardCost(hero);
    reservedCards = HeroHelper::heroReservedCards().getReservedCards(hero.id);
    if (uiSliderReservedCard) uiSliderReservedCard->setData(upgradeCardCost, reservedCards);
    // Cards alone light the icon, from an exact match upward: 10 held of 10 needed lights it,
    // whatever the gold.
    if (iconLevelUp) iconLevelUp->gameObject()->setActive(reservedCards >= upgradeCardCost);
}

bool PopupHeroInfo::onClickButtonUpgrade() {
    if (!heroAsset) return false;
    // upgradeLevel does the checks and the raise in one call; only Upgraded leaves the switch and
    // reaches the redraw.
    switch (HeroHelper::upgradeLevel(*heroAsset)) {
        case HeroUpgradeResult::AtMaxLevel:
            Toast::raise(engine::Texts::get("lobbyHeroes.toast.maxLevel"), kToastSeconds);
            return false;
        case HeroUpgradeResult::NotEnoughCards:
            Toast::raise(engine::Texts::get("lobbyHeroes.toast.notEnoughCards"), kToastSeconds);
            return false;
        case HeroUpgradeResult::NotEnoughGold:
            return false;  // the gold store has shown its own toast
        case HeroUpgradeResult::Upgraded:
            break;
    }
    // False because a level changes nothing on the figure, so the preview need not be built again.
    setupHero(false);
    updateUi();
    return true;
}

void PopupHeroInfo::onClickButtonSkin() {
    if (!heroAsset) return;
    PopupSelectHeroSkin* skins = PopupSelectHeroSkin::show(*heroAsset);
    if (!skins) return;
    // The figure here wears whatever was chosen there.
    engine::Ref<PopupHeroInfo> self(this);
    // The listener may run after this window has gone, so it goes through a Ref and tests it
    // instead of capturing this.
    skins->setOnClosedListener([self] {
        if (PopupHeroInfo* info = self.get(); info && info->heroAsset)
            PopupSelectHeroSkin::showSkinPreview(info->previewHolder, info->heroAsset->id, HeroHelper::getPickedUpSkin(info->heroAsset->id));
    });
}

void PopupHeroInfo::Close() {
    // The figure is hidden first, so it is already off while the base class closes the window.
    if (previewHolder) previewHolder->gameObject()->setActive(false);
    Popup::Close();
}

void PopupHeroInfo::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<OnHeroDataChanged>(this);
}

void PopupHeroInfo::onDisable() {
    // Mirrors onEnable in reverse: the listener goes before the base class disables the window.
    EventManager::RemoveListener<OnHeroDataChanged>(this);
    Popup::onDisable();
}

// A CanvasGlobal member that only forwards; show finds the canvas through instance(), not through
// this object.
PopupHeroInfo* CanvasGlobal::showPopupHeroInfo(const HeroAsset& heroAsset) { return PopupHeroInfo::show(heroAsset); }

}  // namespace game
