/*
 * Supplies the identifiers that DungeonTicketResource needs to run the Challenge Gorge tickets.
 */
#pragma once
#include "engine/resources/TextTable.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/DungeonTicketResource.h"

namespace game {

class ChallengeGorgeTicketResource : public DungeonTicketResource<ChallengeGorgeTicketResource> {
public:
    // Has to stay distinct from the other dungeons' ids, or spending here from full would restart
    // their refill too.
    TimedRewardId timedId() const override { return TimedRewardId::ChallengeGorgeDungeonTicket; }
    std::string getDisplayName() const override { return engine::Texts::get("resource.ChallengeGorgeTicket"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kChallengeGorgeTicket); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceChallengeGorgeDungeonTicket); }
};

}  // namespace game
