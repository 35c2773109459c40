/*
 * Binds DarkMazeTicketResource to the shared recovery loop; its own type as Self selects the
 * latest-instance slot.
 */
#pragma once
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/timed/MetaRecoverResourceOverTime.h"

namespace game {

class MetaRecoverDarkMazeDungeonTicket : public MetaRecoverResourceOverTime<DarkMazeTicketResource, MetaRecoverDarkMazeDungeonTicket> {};

}  // namespace game
