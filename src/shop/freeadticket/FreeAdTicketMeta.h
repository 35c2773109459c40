#pragma once
// Serves the free-ad-ticket offer from the background: counts the rewarded ads watched today toward the
// watch-ad claim, lights the ticket counter's red badge when a claim is ready (at once when it starts,
// then every 2 s of game time), and when the application quits adds this run's part of today to the
// stored online seconds (or starts a new day with it). Ads count only while it is enabled, and only an
// ad that paid its reward counts: one that failed to show or was closed early does not.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class FreeAdTicketMeta : public engine::Behaviour,
                              public IEventListener<AdActionEvent>,
                              public IEventListener<PurchaseSuccessEvent> {
public:
    // The reward comes after this much time online in one day.
    static constexpr int kOnlineSecondsForReward = 30 * 60;
    static constexpr float kBadgeInterval = 2;
    // The watch-ad counter counts down from its daily 4; at 1 the claim is open.
    static constexpr int kWatchAdClaimable = 1;

    void onEnable() override;
    void onDisable() override;
    void start() override { startRoutine(trackProgress(this)); }
    void onApplicationQuit() override { storeOnlineTime(); }

    void OnEvent(AdActionEvent event) override;
    void OnEvent(PurchaseSuccessEvent) override {}

    static void storeOnlineTime();
    // The badge's test: it asks for more than 30 minutes online, where the claim asks for 30 or more.
    static bool badgeActive();
    bool lastBadge = false;

private:
    static engine::Routine trackProgress(FreeAdTicketMeta* self);
};

}  // namespace game
