#include "src/scenes/BattleDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// The run controller comes up with the board; the party and the switch are set as soon as it is there.
void BattleDemo::update() {
    GcQuorl* run = GcQuorl::instance();
    Player* player = run ? run->player() : nullptr;
    if (!player) return;
    for (int id : kPartyIds) {
        auto hero = std::make_shared<RHero>(nullptr, 0);
        hero->setData(player, PersistenceAsset::instance().getHero(id), 1);
        player->onPurchasedHero(std::move(hero));
    }
    run->testTile = true;
    run->tileEventForTest = TileEvent::Minion;
    setEnabled(false);
}

void registerBattleDemoScene() {
    engine::SceneManager::registerScene("BattleDemo", [](engine::Scene& scene) {
        if (!CanvasGlobal::instance()) scenekit::buildCanvasGlobal();
        scenekit::buildGamePlay(scene);
        engine::GameObject::create("BattleDemo")->addComponent<BattleDemo>();
    });
}

}  // namespace game
