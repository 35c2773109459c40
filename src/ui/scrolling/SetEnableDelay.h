#pragma once
// Switches a list of components on a fixed time after its object starts; the scene builds them switched off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class SetEnableDelay : public engine::Behaviour {
public:
    float delay = 0;
    std::vector<engine::Ref<engine::Behaviour>> listBehaviour;

    // What editing the settings does: every listed component off.
    void onValidate();
    void start() override;

private:
    static engine::Routine enableLater(SetEnableDelay* self, float delay);
};

}  // namespace game
