/*
 * Plays a two-second rise and return on the discount card, then runs the caller's action and
 * destroys its own object.
 */
#include "src/events/village/VfxBonusDiscountCard.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void VfxBonusDiscountCard::startAnim(std::function<void()> action) {
    engine::Ref<engine::GameObject> self(gameObject());
    auto finish = [self, action = std::move(action)] {
        // The action runs first and may itself destroy this object, so the Ref is checked
        // afterwards.
        if (action) action();
        if (engine::GameObject* go = self.get()) engine::Object::destroy(go);
    };
    // With no card to animate, the action still runs, so a caller waiting for it is not left
    // hanging.
    if (!cardDiscount) {
        finish();
        return;
    }
    engine::Transform* card = cardDiscount->transform();
    // Two yoyo loops of one second play the joined move and scale forwards, then backwards.
    engine::Tweens::sequence()
        .append(engine::Tweens::doLocalMoveY(card, kRise, kSeconds).setRelative().setEase(engine::Ease::OutQuad))
        .join(engine::Tweens::doScale(card, kSwell, kSeconds).setEase(engine::Ease::OutQuad))
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(gameObject())
        .onComplete(finish);
}

}  // namespace game
