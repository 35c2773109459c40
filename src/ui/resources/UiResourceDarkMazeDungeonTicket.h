#pragma once
// The ticket counter of the dark maze dungeon, with the countdown to its next refill.
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/ui/resources/UiCountdownTimedReward.h"

namespace game {

class UiResourceDarkMazeDungeonTicket : public UiResource<UiResourceDarkMazeDungeonTicket> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceDarkMazeDungeonTicket;
    UiCountdownTimedReward* uiCountDownTimed = nullptr;

    std::int64_t getDisplayedAmount() const override { return DarkMazeTicketResource::value(); }
    void refresh() override {
        UiResource::refresh();
        if (uiCountDownTimed) uiCountDownTimed->updateCountdownStatus();
    }
    void start() override {
        if (uiCountDownTimed) uiCountDownTimed->init(&DarkMazeTicketResource::instance());
    }
};

}  // namespace game
