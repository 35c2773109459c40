// "GamePlay": the board and its head-up display.
#include "src/board/run/GameHelper.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {

void buildGamePlay(engine::Scene&) {
    engine::GameObject::create("Board");
    engine::GameObject* hud = screenCanvas("Hud", 0);
    label("Stage", hud->transform(), text("gameplay.stage", GameHelper::stageId()), {0, 800}, 64);
    auto* holder = engine::GameObject::create("IngameResourceHolder")->addComponent<IngameResourceHolder>();
    holder->rootName = {"Board", "Hud"};
}

}  // namespace game::scenekit
