/*
 * Plays the discount effect under the global canvas and hands the caller's action on to it, or
 * runs the action itself when no effect could be created.
 */
#include "src/events/village/MetaDiscountCard.h"

#include "src/core/utils/ResourcePaths.h"
#include "src/events/village/VfxBonusDiscountCard.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaDiscountCard::showDiscountCard(std::function<void()> action) {
    auto source = ResourcePaths::getVfxBonusDiscountCard(VfxBonusDiscountCard::kTemplatePath);
    VfxBonusDiscountCard* effect = source ? source.instantiate(CanvasGlobal::instanceTransform()) : nullptr;
    // Covers both a missing template and a failed instantiation; the caller's action still runs,
    // so its flow does not stall here.
    if (!effect) {
        if (action) action();
        return;
    }
    effect->startAnim(std::move(action));
}

}  // namespace game
