/*
 * Drives a mini-game window from opening to hand-back. Open switches the die off, OnEvent switches
 * it off again if the board revives it, and the Closed action runs onClosed and then handBack. The
 * handedBack_ flag ends all of this, so the callback runs at most once.
 */
#include "src/events/minigames/MiniGamePopup.h"

#include "engine/core/Ref.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"

namespace game {

void MiniGamePopup::awake() {
    Popup::awake();
    destroyOnHide = true;
    preventCaching = true;
}

void MiniGamePopup::start() {
    Popup::start();
    // A window given data has already called markSetUp in its setData; without this check the
    // defaults would overwrite that data.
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
    // The callback is moved out and the member cleared before the call, so it cannot run twice and
    // nothing here is touched after it returns.
    std::function<void()> callback = std::move(callBack_);
    callBack_ = nullptr;
    if (callback) callback();
}

void MiniGamePopup::runWait(float seconds, std::function<void()> action) {
    engine::Ref<MiniGamePopup> self(this);
    // The Ref is tested when the wait ends, which lets callers capture this in their actions. With
    // no run, nothing is scheduled.
    auto guarded = [self, action = std::move(action)] {
        if (self.get()) action();
    };
    if (GcQuorl* run = partner<GcQuorl>("MiniGamePopup")) run->wait(seconds, std::move(guarded));
}

float MiniGamePopup::runDeltaTime() {
    GcQuorl* run = partner<GcQuorl>("MiniGamePopup");
    // Gives 0 while the run is paused or absent, so anything advanced by this step stands still.
    return run && !run->isPaused() ? run->deltaTime() : 0.0f;
}

}  // namespace game
