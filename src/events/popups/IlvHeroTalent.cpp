/*
 * Binds a row to one talent of a hero, then keeps only its lock in step with the hero's level
 * while the row is enabled. It holds pointers into the hero's design data, which must outlive the
 * row.
 */
#include "src/events/popups/IlvHeroTalent.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

void IlvHeroTalent::setData(const HeroAsset& hero, int index) {
    heroAsset = &hero;
    itemIndex = index;
    // Entry 0 is skipped: row 0 reads entry 1, and with four entries row 3 finds no text.
    const std::size_t entry = static_cast<std::size_t>(index) + 1;
    talentText = entry < hero.skillUpgrade.size() ? &hero.skillUpgrade[entry] : nullptr;
    levelToUnlock = HeroHelper::getUnlockLevelForTalent(index);
    // A row the design data gives no text stays out of sight rather than read past the list.
    gameObject()->setActive(talentText != nullptr);
    if (!talentText) return;
    if (textLevel) textLevel->setText(display::NumberFormat::formatLevel(levelToUnlock, engine::Texts::get("lobby.talents.levelPrefix")));
    if (TextInforTalent) {
        // Works on a copy, so the translated text does not replace the key in the design data.
        StringFormation text = *talentText;
        text.content = engine::Texts::get(text.content);
        TextInforTalent->setText(text.getFormattedContent());
    }
    updateUi();
}

void IlvHeroTalent::updateUi() {
    if (!talentText || !heroAsset) return;
    // The lock goes at the exact unlock level: with 10 needed, level 9 is locked and level 10 is
    // open.
    if (makerLocked) makerLocked->setActive(HeroHelper::heroLevels().getLevel(heroAsset->id, 0) < levelToUnlock);
}

void IlvHeroTalent::onEnable() {
    EventManager::AddListener<OnHeroDataChanged>(this);
    // Catches up on level changes missed while the row was not listening.
    updateUi();
}

void IlvHeroTalent::onDisable() { EventManager::RemoveListener<OnHeroDataChanged>(this); }

}  // namespace game
