#pragma once
// A trampoline of the tower, three to a stage from the ground up.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/minigames/TrampolineData.h"

namespace game {

class ILvTrampoline : public engine::Behaviour {
public:
    TrampolineData actionData;
    engine::Ref<engine::GameObject> markerGlow;
    int stagesCanJump = 0;
    float rateSuccess = 0;
    int stage = 1;

    // index is the place in the tower's list; stageCount bounds the target so a jump never leaves the tower.
    void setData(int index, int stageCount);
    int getStage() const { return stage; }
    int getStagesCanJump() const { return stagesCanJump; }
    float getRateSuccess() const { return rateSuccess; }
    void setActiveMarkerGlow(bool isActive) {
        if (markerGlow) markerGlow->setActive(isActive);
    }
};

}  // namespace game
