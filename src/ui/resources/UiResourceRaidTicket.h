#pragma once
// The counter of raid tickets; a tap opens the raid ticket window.
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

class UiResourceRaidTicket : public UiResource<UiResourceRaidTicket> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceRaidTicket;
    std::int64_t getDisplayedAmount() const override { return RaidTicketResource::value(); }
    void onClick() override {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupRaidTicket();
    }
};

}  // namespace game
