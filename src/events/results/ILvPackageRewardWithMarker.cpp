/*
 * Hides the amount of the first ItemResource found at any depth under the container, inactive ones
 * included, not just among direct children.
 */
#include "src/events/results/ILvPackageRewardWithMarker.h"

#include "src/ui/widgets/ItemResource.h"

namespace game {

void ILvPackageRewardWithMarker::hideTextAmount() {
    engine::Transform* container = iconContainer ? iconContainer.get() : transform();
    if (ItemResource* icon = container->gameObject()->getComponentInChildren<ItemResource>(true)) icon->hideTextAmount();
}

}  // namespace game
