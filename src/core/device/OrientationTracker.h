#pragma once
// Polls the handset's pose twice a second from its first activation; on a turn it applies the new
// orientation to Device (unless onlyTriggerEvent) and raises ScreenOrientationChangedEvent.
#include "engine/core/Behaviour.h"
#include "engine/platform/Screen.h"

namespace game {

class OrientationTracker : public engine::Behaviour {
public:
    static constexpr double kPollSeconds = 0.5;

    bool debugEditorOrientation = false;  // only inside an editing host
    engine::ScreenOrientation simulateOrientation = engine::ScreenOrientation::Portrait;
    bool onlyTriggerEvent = false;

    void onEnable() override;

private:
    static engine::Routine trackOrientation(OrientationTracker* self);
    engine::ScreenOrientation readOrientation() const;
    void applyOrientation();

    engine::ScreenOrientation lastOrientation{};
    bool tracking_ = false;
};

}  // namespace game
