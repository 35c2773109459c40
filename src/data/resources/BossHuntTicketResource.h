/*
 * Binds the shared dungeon ticket rules to the boss hunt's timed reward, name, save key and
 * counter.
 */
#pragma once
#include "engine/resources/TextTable.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/DungeonTicketResource.h"

namespace game {

class BossHuntTicketResource : public DungeonTicketResource<BossHuntTicketResource> {
public:
    // The base class clears this reward when a ticket is spent from full.
    TimedRewardId timedId() const override { return TimedRewardId::BossHuntDungeonTicket; }
    std::string getDisplayName() const override { return engine::Texts::get("resource.BossHuntTicket"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kBossHuntTicket); }
    // This counter's name does not mention the boss hunt.
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceTimeDungeonTicket); }
};

}  // namespace game
