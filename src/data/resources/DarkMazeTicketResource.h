/*
 * Gives the Dark Maze its own ticket balance, with the limit and refill rules inherited from
 * DungeonTicketResource.
 */
#pragma once
#include "engine/resources/TextTable.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/DungeonTicketResource.h"

namespace game {

class DarkMazeTicketResource : public DungeonTicketResource<DarkMazeTicketResource> {
public:
    // Names the timed reward that the inherited instanceUpdate clears when a spend starts from
    // full.
    TimedRewardId timedId() const override { return TimedRewardId::DarkMazeDungeonTicket; }
    std::string getDisplayName() const override { return engine::Texts::get("resource.DarkMazeTicket"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kDarkMazeTicket); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceDarkMazeDungeonTicket); }
};

}  // namespace game
