/*
 * Writes the chosen speed to GameHelper, then reads it back to pick the look, so the node follows
 * the speed in force.
 */
#include "src/board/map/MetaGameSpeed.h"

#include "src/board/run/GameHelper.h"

namespace game {

void MetaGameSpeed::onClick(float timeScale) {
    GameHelper::setTimeScale(timeScale);
    refreshSpeedNode();
}

void MetaGameSpeed::refreshSpeedNode() {
    const bool normal = GameHelper::timeScale() == 1.0f;
    if (engine::GameObject* look = normalLook.get()) look->setActive(normal);
    if (engine::GameObject* look = alternativeLook.get()) look->setActive(!normal);
}

}  // namespace game
