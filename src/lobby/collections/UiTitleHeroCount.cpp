/*
 * Counts the owned heroes and writes the title, once on each enable and again on each
 * OnHeroDataChanged while enabled.
 */
#include "src/lobby/collections/UiTitleHeroCount.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

void UiTitleHeroCount::onEnable() {
    // Changes made while disabled were not heard, so the count is redone here.
    updateUi();
    EventManager::AddListener<OnHeroDataChanged>(this);
}

void UiTitleHeroCount::onDisable() { EventManager::RemoveListener<OnHeroDataChanged>(this); }

void UiTitleHeroCount::updateUi() {
    if (!textTitle) return;
    const auto& heroes = PersistenceAsset::instance().listHero;
    int owned = 0;
    // Recounted from the start each time, so no running total can drift.
    for (const HeroAsset& hero : heroes) owned += HeroHelper::heroLevels().isOwned(hero.id) ? 1 : 0;
    textTitle->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.heroes.count"), owned, static_cast<int>(heroes.size())));
}

}  // namespace game
