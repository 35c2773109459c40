#pragma once
// The battle world the battle benchmarks measure: the game-play scene with the first boss's battle over it,
// and helpers to fill the field with units that neither fall nor win, so that every frame stays a full one.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/MathTypes.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/enemies/Enemy.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/Scenes.h"
#include "src/board/run/SceneTransition.h"

namespace battleworld {

constexpr double kFrame = 1.0 / 120.0;

struct Prefs {
    Prefs() { engine::PlayerPrefs::openInMemory(); }
    ~Prefs() { engine::PlayerPrefs::close(); }
};

// Loads the game-play scene, takes the heroes into the party and starts the first boss's battle of the given
// length; returns the battle once it plays.
inline game::GcBattle* startBossBattle(engine::Engine& engine, const std::vector<int>& heroIds, float seconds) {
    engine::Random::initState(5);
    engine::Screen::setSize(1080, 1920);
    engine::Texts::load(engine::Texts::defaultFile());
    game::registerScenes();
    engine::SceneManager::loadScene(game::SceneTransition::SCENE_GAME_PLAY);
    for (int i = 0; i < 240; ++i) engine.step(kFrame);
    game::GcQuorl* run = game::GcQuorl::instance();
    for (int id : heroIds) run->player()->addHero(game::PersistenceAsset::instance().getHero(id), 1);
    game::GcBattle::fight(1001, {}, false, seconds, game::BattleType::None);
    for (int i = 0; i < 600 && !(game::GcBattle::instance() && game::GcBattle::instance()->isPlay()); ++i)
        engine.step(kFrame);
    game::GcBattle* battle = game::GcBattle::instance();
    // The battle refills the party from its stats: heroes that do not fall are made so after that.
    for (game::RHero* hero : battle->listHero()) hero->maxHp = hero->hp = 1e9f;
    return battle;
}

// Spawns `count` enemies of the kinds and places given, each with the given hp; returns them.
inline std::vector<game::Enemy*> spawnEnemies(game::GcBattle* battle, int count, const std::function<int(int)>& kind,
                                              const std::function<engine::Vector3(int)>& place, float hp) {
    std::vector<game::Enemy*> spawned;
    game::Player* player = game::GcQuorl::instance()->player();
    for (int i = 0; i < count; ++i)
        if (game::Enemy* enemy =
                game::EnemyManager::instance()->spawnEnemy(player, 1, kind(i), battle->enemyContainer, place(i))) {
            enemy->maxHp = enemy->hp = hp;
            spawned.push_back(enemy);
        }
    return spawned;
}

}  // namespace battleworld
