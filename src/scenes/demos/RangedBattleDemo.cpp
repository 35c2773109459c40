/*
 * Registers two scenes that share one builder and differ in the enemy id that their lambda
 * carries. Building a scene sets the stage id, lays out the game-play scene and schedules a
 * delayed call. When that call fires, the run's player is given the party and the fight starts
 * against the carried enemy.
 */
#include "src/scenes/demos/RangedBattleDemo.h"

#include <utility>

#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"

namespace game {
namespace {

// startBattle looks for the run and its player once and does not try again, so this wait has to
// outlast their set-up; with too short a wait no fight starts.
constexpr float kSettleSeconds = 2.0f;
constexpr int kStage = 8;
constexpr int kBossId = 1002;
// The stage's elite, fought by the same party.
constexpr int kEliteId = 102;
constexpr int kParty[] = {1, 4, 14, 45, 25, 42};

void startBattle(int enemyId) {
    GcQuorl* run = partner<GcQuorl>("RangedBattleDemo");
    if (!run || !run->player()) return;
    // The party is chosen here, not by the run's start pick.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->hidePopup<PopupClaimHeroAtStart>();
    // An id without a hero in the design data is skipped, which leaves a smaller party.
    for (int id : kParty)
        if (const HeroAsset* hero = PersistenceAsset::instance().getHero(id)) run->player()->addHero(hero, 3);
    GcBattle::fight(enemyId, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
}

}  // namespace

void registerRangedBattleDemo() {
    for (auto [name, enemyId] : {std::pair{"RangedBattle", kBossId}, std::pair{"RangedElite", kEliteId}})
        engine::SceneManager::registerScene(name, [enemyId = enemyId](engine::Scene& scene) {
            GameHelper::setStageId(kStage);
            scenekit::buildGamePlay(scene);
            engine::Tweens::delayedCall(kSettleSeconds, [enemyId] { startBattle(enemyId); }, false);
        });
}

}  // namespace game
