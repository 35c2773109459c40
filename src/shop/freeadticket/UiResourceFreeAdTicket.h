#pragma once
// The counter of free ad tickets: a tap opens the ticket window, and a red badge tells that a ticket claim
// is ready (lit by FreeAdTicketMeta; the lobby's notification nodes ask the same question).
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class UiResourceFreeAdTicket : public UiResource<UiResourceFreeAdTicket>, public INotificationSource {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceFreeAdTicket;

    // Set by the scene.
    engine::Ref<engine::GameObject> redNotice;

    std::int64_t getDisplayedAmount() const override { return FreeAdTicketResource::value(); }
    void onClick() override;
    void setRedNoticeActive(bool isActive);

    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}
    // A claim is ready: the watch-ad claim, half an hour online today with the half-hour claim left, or the
    // diamond pack of the day.
    bool hasNotification() const override;
};

}  // namespace game
