#pragma once
// The battle scene's canvas (its singleton), with the in-battle menu button's action.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class CanvasLocalBattle : public SingletonBehaviour<CanvasLocalBattle> {
public:
    engine::Ref<engine::Canvas> canvas;  // defaults to the canvas on the same object
    engine::Ref<engine::GameObject> uiBattleCard;
    engine::Ref<engine::GameObject> uiBattle;

    void awake() override;
    // Queues the in-run menu, pausing the run while it is open.
    void onClickMenu();
};

// The lobby settings button: opens the settings at once, outside the lobby queue.
class UiButtonSetting : public engine::Behaviour {
public:
    void onClick();
};

}  // namespace game
