#pragma once
// One track's cell of a pass row: the reward's icon and the markers of its three states, plus the lock of
// a track not yet bought.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

struct UiRewardTriStatus {
    engine::Ref<engine::Transform> iconContainer;
    engine::Ref<engine::GameObject> markerClaimed;
    engine::Ref<engine::GameObject> markerReadyClaim;
    engine::Ref<engine::GameObject> markerInProgress;
    engine::Ref<engine::GameObject> markerIapLocked;
};

}  // namespace game
