/*
 * Answers the base recovery loop from the static state of RaidTicketResource, and stores each
 * grant before refreshing the counters, so that they redraw from the new amount.
 */
#include "src/data/timed/MetaRecoverRaidTicket.h"

#include "src/data/DataEvents.h"
#include "src/data/resources/RaidTicketResource.h"

namespace game {

bool MetaRecoverRaidTicket::isFull() const { return RaidTicketResource::isFull(); }
int MetaRecoverRaidTicket::currentValue() const { return RaidTicketResource::value(); }
int MetaRecoverRaidTicket::cap() const { return RaidTicketResource::kLimit; }

void MetaRecoverRaidTicket::storeAndShow(int newValue) {
    RaidTicketResource::setValue(newValue, true);
    DataEvents::refreshAll(CounterWidget::UiResourceRaidTicket);
}

}  // namespace game
