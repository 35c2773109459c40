#pragma once
// The raid tickets held and, below the limit of 10, a countdown to the next one. The countdown only shows
// the timing: the recovery service adds the ticket, whose update refreshes the window.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ItemNode;

class PopupRaidTicket : public Popup, public IEventListener<RaidTicketUpdatedEvent> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRaidTicket";
    static constexpr std::string_view kTemplateName = "PopupRaidTicket";

    engine::Ref<engine::Text> textCountdownTime;
    engine::Ref<engine::Text> textTicketValue;
    engine::Ref<ItemNode> nodeCountdown_Full;

    void start() override { updateUi(); }
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void OnEvent(RaidTicketUpdatedEvent e) override;
    void updateUi();
    // The countdown's text for that many seconds left.
    static std::string countdownText(std::int64_t seconds);

private:
    static engine::Routine coroutineRecoverCountdown(PopupRaidTicket* self);
    engine::RoutineHandle countdown_;
};

}  // namespace game
