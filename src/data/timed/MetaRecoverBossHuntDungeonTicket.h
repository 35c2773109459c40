/*
 * Binds BossHuntTicketResource to the shared recovery loop; passing itself as Self keys its
 * latest-instance slot.
 */
#pragma once
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/timed/MetaRecoverResourceOverTime.h"

namespace game {

class MetaRecoverBossHuntDungeonTicket : public MetaRecoverResourceOverTime<BossHuntTicketResource, MetaRecoverBossHuntDungeonTicket> {};

}  // namespace game
