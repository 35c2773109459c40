/*
 * Builds the column once, in design order, with no reuse of entries: calling start again would add
 * a second set. Without a template it stays empty.
 */
#include "src/lobby/collections/UiLobbyListHero.h"

#include "engine/core/GameObject.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/ILvLobbyHero.h"

namespace game {

void UiLobbyListHero::start() {
    if (!itemTemplate) return;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        engine::GameObject* go = engine::Object::instantiate(itemTemplate, layout);
        if (auto* entry = go->getComponent<ILvLobbyHero>()) entry->setData(hero);
    }
}

}  // namespace game
