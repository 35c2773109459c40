#include "src/events/minigames/MiniGamePopup.h"

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"

namespace game {

void MiniGamePopup::awake() {
    Popup::awake();
    destroyOnHide = true;
    preventCaching = true;
}

void MiniGamePopup::start() {
    Popup::start();
    if (!setUp_) {
        setUp_ = true;
        setUpWithoutData();
    }
}

void MiniGamePopup::Open() {
    Popup::Open();
    if (!holdsBoard) return;
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(false);
}

void MiniGamePopup::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<OnRollingDice>(this);
}

void MiniGamePopup::onDisable() {
    EventManager::RemoveListener<OnRollingDice>(this);
    Popup::onDisable();
}

void MiniGamePopup::OnEvent(OnRollingDice e) {
    if (!e.isRolling || !holdsBoard || handedBack_) return;
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(false);
}

void MiniGamePopup::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || handedBack_) return;
    onClosed();
    handBack();
}

void MiniGamePopup::handBack() {
    handedBack_ = true;
    if (holdsBoard)
        if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
    std::function<void()> callback = std::move(callBack_);
    callBack_ = nullptr;
    if (callback) callback();
}

void MiniGamePopup::runWait(float seconds, std::function<void()> action) {
    engine::Ref<MiniGamePopup> self(this);
    auto guarded = [self, action = std::move(action)] {
        if (self.get()) action();
    };
    if (GcQuorl* run = GcQuorl::instance()) run->wait(seconds, std::move(guarded));
    else ComponentExtensions::invokeDelayed(this, seconds, std::move(guarded));
}

float MiniGamePopup::runDeltaTime() {
    if (GcQuorl* run = GcQuorl::instance()) return run->isPaused() ? 0.0f : run->deltaTime();
    return engine::Time::deltaTime();
}

}  // namespace game
