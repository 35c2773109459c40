#pragma once
// Calls back whenever a balance a badge depends on may have moved: the gold counter asked to redraw, or
// any badge re-check. Badges hold one while they are enabled, so they follow the balances live.
#include <functional>
#include <optional>

#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/DataEvents.h"

namespace game {

class BalanceWatch : public IEventListener<CheckNotificationEvent> {
public:
    explicit BalanceWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    ~BalanceWatch() override { stop(); }
    BalanceWatch(const BalanceWatch&) = delete;
    BalanceWatch& operator=(const BalanceWatch&) = delete;

    void start();
    void stop();
    bool watching() const { return goldListener_.has_value(); }
    void OnEvent(CheckNotificationEvent) override;

private:
    std::function<void()> onChange_;
    std::optional<DataEvents::ListenerId> goldListener_;
};

}  // namespace game
