#include "src/shop/freeadticket/FreeAdTicketBehaviour.h"

#include "src/data/keys/Counts.h"
#include "src/data/timed/DateTimeHelper.h"

namespace game {

void FreeAdTicketBehaviour::storeOnlineTime() {
    const int last = DateTimeHelper::getLastOnlineDate();
    const int today = DateTimeHelper::getNowDateInt();
    const int run = DateTimeHelper::getRunSecondsToday();
    if (last < today) {
        DateTimeHelper::setLastOnlineDate(today);
        DateTimeHelper::setOnlineTimeInDay(run);
    } else if (last == today) {
        DateTimeHelper::setOnlineTimeInDay(addClamped(DateTimeHelper::getPrevOnlineTimeInDay(), run));
    }
}

}  // namespace game
