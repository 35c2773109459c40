/*
 * Turns a tap on the counter into a shop page request.
 */
#include "src/ui/resources/UiResourceCoin.h"

#include "src/core/events/UpwardRequests.h"

namespace game {

void UiResourceCoin::onClick() {
    OpenShopPageRequest::trigger();
}

}  // namespace game
