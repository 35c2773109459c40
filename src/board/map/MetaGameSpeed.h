#pragma once
// The game-speed switch of the run's display: its buttons set the game speed, and its node shows the normal
// look at speed exactly 1 and the other look at any other speed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaGameSpeed : public SingletonBehaviour<MetaGameSpeed> {
public:
    // Set by the scene: the two looks of the speed node.
    engine::Ref<engine::GameObject> normalLook;
    engine::Ref<engine::GameObject> alternativeLook;

    // The speed in force is shown as it is: taking it apart to a whole number would turn 0.5 into 0.
    void start() override { refreshSpeedNode(); }
    void onEnable() override { refreshSpeedNode(); }

    void onClick(float timeScale);
    void refreshSpeedNode();
};

}  // namespace game
