#include "src/core/device/OrientationTracker.h"

#include "engine/platform/Application.h"
#include "src/core/device/Device.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/EventManager.h"

namespace game {

void OrientationTracker::onEnable() {
    if (tracking_) return;
    tracking_ = true;
    startRoutine(trackOrientation(this));
}

engine::Routine OrientationTracker::trackOrientation(OrientationTracker* self) {
    engine::WaitAwaiter wait = engine::seconds(kPollSeconds);
    self->lastOrientation = Device::screenOrientation();
    for (;;) {
        co_await wait;
        const engine::ScreenOrientation o = self->readOrientation();
        if (o != self->lastOrientation) {
            self->lastOrientation = o;
            self->applyOrientation();
        }
    }
}

engine::ScreenOrientation OrientationTracker::readOrientation() const {
    if (engine::Application::isEditor() && debugEditorOrientation) return simulateOrientation;
    const int code = static_cast<int>(engine::Screen::deviceOrientation());
    // Unknown, face up and face down say nothing about the screen, so they never count as a turn.
    if (code >= 1 && code <= 4) return static_cast<engine::ScreenOrientation>(code);
    return lastOrientation;
}

void OrientationTracker::applyOrientation() {
    if (!onlyTriggerEvent) Device::setScreenOrientation(lastOrientation);
    EventManager::TriggerEvent(ScreenOrientationChangedEvent(lastOrientation));
}

}  // namespace game
