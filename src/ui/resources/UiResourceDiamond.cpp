/*
 * Turns a tap on the counter into a shop page request.
 */
#include "src/ui/resources/UiResourceDiamond.h"

#include "src/core/events/UpwardRequests.h"

namespace game {

void UiResourceDiamond::onClick() {
    OpenShopPageRequest::trigger();
}

}  // namespace game
