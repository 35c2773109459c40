#include "src/scenes/BattleDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/board/run/GcQuorl.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// The run controller comes up with the board; its switch is set as soon as it is there.
void BattleDemo::update() {
    GcQuorl* run = GcQuorl::instance();
    if (!run) return;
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
