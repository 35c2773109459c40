#pragma once
// Holds the run's buy-grid button for whoever needs it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class UiGameButton : public SingletonBehaviour<UiGameButton> {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> buttonBuyGrid;
};

}  // namespace game
