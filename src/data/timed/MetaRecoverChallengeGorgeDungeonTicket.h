/*
 * Binds ChallengeGorgeTicketResource to the shared recovery loop, with its own type as Self for
 * the latest-instance slot.
 */
#pragma once
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/timed/MetaRecoverResourceOverTime.h"

namespace game {

class MetaRecoverChallengeGorgeDungeonTicket : public MetaRecoverResourceOverTime<ChallengeGorgeTicketResource, MetaRecoverChallengeGorgeDungeonTicket> {};

}  // namespace game
