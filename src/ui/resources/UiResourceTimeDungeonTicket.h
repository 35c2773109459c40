#pragma once
// The ticket counter of the boss hunt dungeon, with the countdown to its next refill.
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/ui/resources/UiCountdownTimedReward.h"

namespace game {

class UiResourceTimeDungeonTicket : public UiResource<UiResourceTimeDungeonTicket> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceTimeDungeonTicket;
    UiCountdownTimedReward* uiCountDownTimed = nullptr;

    std::int64_t getDisplayedAmount() const override { return BossHuntTicketResource::value(); }
    void refresh() override {
        UiResource::refresh();
        if (uiCountDownTimed) uiCountDownTimed->updateCountdownStatus();
    }
    void start() override {
        if (uiCountDownTimed) uiCountDownTimed->init(&BossHuntTicketResource::instance());
    }
};

}  // namespace game
