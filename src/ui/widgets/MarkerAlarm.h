#pragma once
// The alarm badge of a row.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "src/ui/widgets/MarkerInterfaces.h"

namespace game {

class MarkerAlarm : public engine::Behaviour, public IMarkerAlarm {
public:
    engine::GameObject* alarm = nullptr;

    void setAlarm(bool hasAlarm) override {
        if (alarm) alarm->setActive(hasAlarm);
    }
};

}  // namespace game
