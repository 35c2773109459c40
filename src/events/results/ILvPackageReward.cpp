/*
 * Fills a reward cell by instantiating the icon template for the reward's type under the icon
 * container, or under the cell itself when no container is set. setData stores the reward, and
 * onClaimOnceMore later works from that stored copy, so setData has to come first.
 */
#include "src/events/results/ILvPackageReward.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/CardLook.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ILvPackageReward::setData(const PackageItem& reward, bool isAppearAnimation, bool isActiveFrameResource) {
    packageReward = reward;
    engine::Transform* container = iconContainer ? iconContainer.get() : transform();
    // Runs from the last child down, so the remaining indexes stay valid even if a child leaves
    // the container at once.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::destroy(container->getChild(i)->gameObject());
    if (ItemResource* icon = ResourcePaths::getTemplateItemResource(reward.rewardType).instantiate(container)) {
        icon->setData(reward);
        icon->activateFrame(isActiveFrameResource);
    }
    if (isAppearAnimation) playAppearAnimation();
}

void ILvPackageReward::onClaimOnceMore() {
    engine::Transform* container = iconContainer ? iconContainer.get() : transform();
    // The stored amount is left unchanged: a reward of 50 shows 100, and a second call shows 100
    // again.
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* icon = container->getChild(i)->gameObject()->getComponent<ItemResource>()) icon->setAmount(packageReward.amount * 2, "");
    playAppearAnimation();
}

void ILvPackageReward::hideTextAmount() {
    engine::Transform* container = iconContainer ? iconContainer.get() : transform();
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* icon = container->getChild(i)->gameObject()->getComponent<ItemResource>()) icon->hideTextAmount();
}

void ILvPackageReward::setFrameByGrade(Grade grade) {
    engine::Image* image = frame.get();
    if (!image) return;
    CardLook::setPicture(image, CardLook::framePath(grade));
    // The frame's own colours, not the plain cell's tint.
    image->setColor({1, 1, 1, 1});
}

void ILvPackageReward::playAppearAnimation() {
    transform()->setLocalScale({0, 0, 0});
    // Stops a pop still running, so that two scale tweens never pull on the same transform.
    engine::Tweens::kill(transform());
    engine::Tweens::doScale(transform(), 1.0f, kAppearSeconds).setEase(engine::Ease::OutBack).setLink(gameObject());
}

}  // namespace game
