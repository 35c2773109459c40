#pragma once
// A reward row with a claimed marker over it: the dungeon ladders show which first-clear rewards are taken.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/results/ILvPackageReward.h"

namespace game {

class ILvPackageRewardWithMarker : public ILvPackageReward {
public:
    engine::Ref<engine::GameObject> markerClaimed;

    void activateMarkerClaimed(bool isClaimed) {
        if (markerClaimed) markerClaimed->setActive(isClaimed);
    }
    bool isMarkerClaimed() const { return markerClaimed && markerClaimed->activeSelf(); }
    // The kind of the reward alone: its amount text hidden.
    void hideTextAmount();
};

}  // namespace game
