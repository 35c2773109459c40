/*
 * Creates the icon for a reward's type with its centred amount and shrinks the cell from its
 * enlarged start scale to normal size.
 */
#include "src/events/results/ItemResultReward.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ItemResultReward::setData(const PackageItem& reward_) {
    reward = reward_;
    engine::Transform* holder = iconHolder ? iconHolder.get() : transform();
    // When no icon can be made, itemResource keeps its previous value and the cell still plays its
    // pop.
    if (ItemResource* icon = ResourcePaths::getTemplateItemResource(reward.rewardType).instantiate(holder)) {
        icon->setData(reward);
        icon->setAmount(reward.amount, "");
        icon->alwaysAlignCenter = true;
        itemResource = engine::Ref<ItemResource>(icon);
    }
    transform()->setLocalScale({kStartScale, kStartScale, kStartScale});
    engine::Tweens::doScale(transform(), 1.0f, kPopSeconds).setLink(gameObject());
}

}  // namespace game
