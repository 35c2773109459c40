#pragma once
// A lobby world: the global canvas and the game's templates, every data module started as at launch, and
// helpers to fill the purses and open the collections.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/scenes/templates/lobby/LobbyHeroTemplates.h"
#include "src/ui/toast/Toast.h"
#include "tests/data/DataFixture.h"
#include "tests/ui/PopupFixture.h"

namespace game::testing {

class HeroScreensFixture : public PopupFixture {
protected:
    HeroScreensFixture() {
        datatest::startModules();
        // The relic stores, among others, are set up only by the late step.
        for (IHelperInit* module : startupModules()) module->lateInit();
        Toast::clearRecent();
    }

    static const HeroAsset& hero(int id) { return *HeroHelper::getHeroAsset(id); }
    static const RelicAsset& relic(int id) { return *RelicHelper::getRelicAsset(id); }
    static int level(int heroId) { return HeroHelper::heroLevels().getLevel(heroId, 0); }
    static int cards(int heroId) { return HeroHelper::heroReservedCards().getReservedCards(heroId); }
    // Sets the gold and tells the counters, as a grant does.
    static void setGold(int amount) { GoldResource::update(amount - GoldResource::value(), true, true); }
    static void giveCards(int heroId, int amount) { HeroHelper::heroReservedCards().setReservedCards(heroId, amount); }
    static void ownRelic(int id, int levelValue, int spare = 0) {
        RelicHelper::relicLevels().setLevel(id, levelValue);
        RelicHelper::relicReservedCards().setReservedCards(id, spare);
    }

    engine::GameObject* openPage(std::string_view path) {
        engine::GameObject* go = engine::Object::instantiate(*engine::Templates::find(path), local->transform());
        step(2);
        return go;
    }

    static std::string lastToast() { return Toast::recent().empty() ? std::string() : Toast::recent().back().text; }
};

}  // namespace game::testing
