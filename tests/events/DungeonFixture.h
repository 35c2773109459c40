#pragma once
// A lobby world for the dungeon windows: every data module started, the global canvas, a main player for the
// expedition team, and helpers to set tickets, progress and the owned heroes.
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "src/board/player/PlayerMain.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/ui/toast/Toast.h"
#include "tests/data/DataFixture.h"
#include "tests/ui/PopupFixture.h"

namespace game::testing {

class DungeonFixture : public PopupFixture {
protected:
    DungeonFixture() {
        datatest::startModules();
        for (IHelperInit* module : startupModules()) module->lateInit();
        Toast::clearRecent();
    }

    static void setTickets(DungeonType type, int n) {
        if (type == DungeonType::DarkMaze) DarkMazeTicketResource::update(n - DarkMazeTicketResource::value(), true, true);
        else BossHuntTicketResource::update(n - BossHuntTicketResource::value(), true, true);
    }
    // Exactly these heroes are owned, at level 1.
    static void ownOnly(std::initializer_list<int> ids) {
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero) HeroHelper::heroLevels().setLevel(hero.id, 0);
        for (int id : ids) HeroHelper::heroLevels().setLevel(id, 1);
    }
    PlayerMain* makeMainPlayer() {
        engine::GameObject* go = engine::GameObject::create("DungeonRun");
        return go->addComponent<PlayerMain>();
    }
    static std::string lastToast() { return Toast::recent().empty() ? std::string() : Toast::recent().back().text; }
    engine::GameObject* shown(std::string_view name) {
        engine::GameObject* go = find(name);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
};

}  // namespace game::testing
