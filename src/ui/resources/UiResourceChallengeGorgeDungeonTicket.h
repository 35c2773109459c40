#pragma once
// The ticket counter of the gorge challenge dungeon, with the countdown to its next refill.
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/ui/resources/UiCountdownTimedReward.h"

namespace game {

class UiResourceChallengeGorgeDungeonTicket : public UiResource<UiResourceChallengeGorgeDungeonTicket> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceChallengeGorgeDungeonTicket;
    UiCountdownTimedReward* uiCountDownTimed = nullptr;

    std::int64_t getDisplayedAmount() const override { return ChallengeGorgeTicketResource::value(); }
    void refresh() override {
        UiResource::refresh();
        if (uiCountDownTimed) uiCountDownTimed->updateCountdownStatus();
    }
    void start() override {
        if (uiCountDownTimed) uiCountDownTimed->init(&ChallengeGorgeTicketResource::instance());
    }
};

}  // namespace game
