/*
 * On waking, looks for a skeleton on its own object unless one is already assigned.
 */
#include "src/board/map/SingleCooker.h"

#include "engine/core/GameObject.h"

namespace game {

void SingleCooker::awake() {
    if (!skeleton) skeleton = gameObject()->getComponent<engine::SkeletonAnimation>();
}

}  // namespace game
