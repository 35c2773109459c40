/*
 * Builds the hero list from the design data and puts one hero into the selected panel and the
 * figure. start() runs init(), which spawns the entries and then makes the first selection through
 * the same select() that later choices can use.
 */
#include "src/lobby/shell/PageHeroSubHero.h"

#include "engine/core/GameObject.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"

namespace game {

PageHeroSubHero* PageHeroSubHero::instance() { return SingletonSlot<PageHeroSubHero>::instance(); }

void PageHeroSubHero::awake() { SingletonSlot<PageHeroSubHero>::claim(this, SingletonRule::LastWins); }

void PageHeroSubHero::onEnable() { EventManager::AddListener<OnHeroReplacedEvent>(this); }
void PageHeroSubHero::onDisable() { EventManager::RemoveListener<OnHeroReplacedEvent>(this); }

// With no hero owned and an empty design list, nothing is selected and the panel keeps what it
// had.
void PageHeroSubHero::init() {
    spawnHeroItems();
    // The panel opens on the first hero the account owns, or the first of all without one.
    const std::vector<const HeroAsset*> owned = HeroHelper::getListHeroAssetOwned();
    const std::vector<HeroAsset>& all = PersistenceAsset::instance().listHero;
    if (!owned.empty()) select(*owned.front());
    else if (!all.empty()) select(all.front());
}

void PageHeroSubHero::spawnHeroItems() {
    // A filled list means the entries exist already, so another init() adds no duplicates but
    // still selects again.
    if (!itemTemplate || !layoutListHero || !listLobbyHero.empty()) return;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        engine::GameObject* go = engine::Object::instantiate(itemTemplate, layoutListHero);
        ILvLobbyHero* entry = go ? go->getComponent<ILvLobbyHero>() : nullptr;
        // An entry that could not be built is skipped, so listLobbyHero holds no nulls and may be
        // shorter than the design list.
        if (!entry) continue;
        entry->setData(hero);
        listLobbyHero.push_back(entry);
    }
}

// Panel and figure are each optional; the figure wears the skin picked for this hero.
void PageHeroSubHero::select(const HeroAsset& hero) {
    if (selectedHero) selectedHero->setData(hero);
    if (figureHolder) PopupSelectHeroSkin::showSkinPreview(figureHolder, hero.id, HeroHelper::getPickedUpSkin(hero.id));
}

}  // namespace game
