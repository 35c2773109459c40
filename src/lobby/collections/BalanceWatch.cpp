/*
 * Joins two event sources into one callback, with goldListener_ marking whether both are
 * registered. That makes repeated start or stop calls harmless, and the destructor's stop removes
 * handlers that point at this object.
 */
#include "src/lobby/collections/BalanceWatch.h"

#include "engine/core/GameObject.h"
#include "src/core/events/EventManager.h"

namespace game {

void BalanceWatch::start() {
    if (watching()) return;
    EventManager::AddListener<CheckNotificationEvent>(this);
    goldListener_ = DataEvents::listen<CounterWidget>([this](const CounterWidget& widget) {
        // Other counters are ignored, and the callback is tested because calling an empty
        // std::function throws.
        if (widget == CounterWidget::UiResourceCoin && onChange_) onChange_();
    });
}

void BalanceWatch::stop() {
    if (!watching()) return;
    EventManager::RemoveListener<CheckNotificationEvent>(this);
    DataEvents::unlisten<CounterWidget>(*goldListener_);
    goldListener_.reset();
}

void BalanceWatch::OnEvent(CheckNotificationEvent) {
    if (onChange_) onChange_();
}

}  // namespace game
