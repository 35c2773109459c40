/*
 * Registers "BattleDemo", the game-play scene with a fight that begins by itself. buildDemo adds a
 * BattleDemo component to that scene; its start waits kFightDelay, and startFight then fills the
 * party, shows a coin reward and opens the battle.
 */
#include "src/scenes/demos/BattleDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/battle/GcBattle.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

constexpr int kPartyIds[] = {6, 8, 3, 10};

void buildDemo(engine::Scene& scene) {
    // The global canvas is kept across scenes, so it is built only when this scene is opened
    // without one.
    if (!CanvasGlobal::instance()) scenekit::buildCanvasGlobal();
    scenekit::buildGamePlay(scene);
    engine::GameObject::create("BattleDemo")->addComponent<BattleDemo>();
}

}  // namespace

void BattleDemo::start() {
    // The delayed call holds a Ref, so if the component is gone before the delay ends, no fight is
    // started.
    ComponentExtensions::invokeDelayed(this, kFightDelay, [self = engine::Ref<BattleDemo>(this)] {
        if (BattleDemo* demo = self.get()) demo->startFight();
    });
}

void BattleDemo::startFight() {
    GcQuorl* run = partner<GcQuorl>("BattleDemo");
    Player* player = run ? run->player() : nullptr;
    if (!player) return;
    // The start-of-run pick would cover the fight, which brings its own party.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->hidePopup<PopupClaimHeroAtStart>();
    // The party's size is read again for each id, so heroes already in it count towards kPartyCap.
    // With room for two, 6 and 8 join and 3 and 10 are left out. An id without design data is
    // skipped.
    for (int id : kPartyIds)
        if (const HeroAsset* asset = PersistenceAsset::instance().getHero(id); asset && player->listHero.size() < kPartyCap)
            player->addHero(asset, 2);
    if (MetaShowVfxReward* rewards = MetaShowVfxReward::instance())
        rewards->showReward(TypeReward::Coin, kCoins, {0, -2, 0}, {}, {});
    // Comes last, so the party is complete when the fight begins.
    GcBattle::fight(kEnemyId, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
}

void registerBattleDemoScene() { engine::SceneManager::registerScene("BattleDemo", buildDemo); }

}  // namespace game
