#include "src/board/run/GcQuorl.h"

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "src/board/run/GameHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

namespace game {

void GcQuorl::pause() {
    isPaused_ = true;
    EventManager::TriggerEvent(OnGameplayPauseEvent{true});
}

void GcQuorl::resume() {
    isPaused_ = false;
    EventManager::TriggerEvent(OnGameplayPauseEvent{false});
}

engine::WaitAwaiter GcQuorl::waitWhileBusy() const {
    engine::Ref<GcQuorl> self(const_cast<GcQuorl*>(this));
    auto busy = [self] { return self && self->isPaused(); };
    return engine::whileTrue(busy);
}

engine::WaitAwaiter GcQuorl::wait(float seconds) const {
    engine::Ref<GcQuorl> self(const_cast<GcQuorl*>(this));
    const float until = time_ + seconds;
    auto done = [self, until] { return !self || self->time() > until; };
    return engine::until(done);
}

void GcQuorl::advance(float frameTime) {
    if (isPaused_) return;
    deltaTime_ = frameTime * GameHelper::timeScale();
    time_ += deltaTime_;
    onGameFrame_.forEach([](FrameAction& action) { action(); });
}

void GcQuorl::awake() {
    SingletonBehaviour<GcQuorl>::awake();
    engine::Ref<GcQuorl> self(this);
    GameHelper::setTimeGetter([self] { return self ? self->time() : 0.0f; },
                              [self] { return self ? self->deltaTime() : 0.0f; });
}

void GcQuorl::start() { startRoutine(clockRoutine()); }

engine::Routine GcQuorl::clockRoutine() {
    co_await engine::seconds(1);
    while (true) {
        advance(engine::Time::deltaTime());
        co_await engine::nextFrame();
    }
}

}  // namespace game
