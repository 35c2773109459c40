/*
 * Carries one offered card from face down to chosen or dismissed. setData fills it and locks the
 * button; openMagicCardItem flips the card, grows the button and then unlocks it; a tap locks it
 * again and runs the stored action. onSelected and onNotSelected play the two endings. canSelect_
 * is the state they share, and it is true only between the end of the button's growth and the tap
 * or dismissal.
 */
#include "src/battle/hud/ILvSelectMagicCard.h"

#include "engine/tween/Tweens.h"

namespace game {

void ILvSelectMagicCard::setData(const MagicCardBuffEntry& cardStarHolder, std::function<void()> onSelectedAction_) {
    if (ILvMagicCard* card = magicCardItem.get()) card->setData(cardStarHolder, false, false);
    onSelectedAction = std::move(onSelectedAction_);
    resetView();
}

// Undoes what both endings leave behind, a root scaled to 0 or a shrunken, inactive move object,
// so the item can be offered again.
void ILvSelectMagicCard::resetView() {
    transform()->setLocalScale({1, 1, 1});
    // Starts at zero scale, from which openMagicCardItem grows it.
    if (engine::GameObject* button = buttonSelect.get()) button->transform()->setLocalScale({0, 0, 0});
    if (engine::GameObject* m = move.get()) {
        m->setActive(true);
        m->transform()->setLocalScale({1, 1, 1});
        m->transform()->setLocalPosition({});
    }
    if (engine::GameObject* j = jump.get()) {
        j->transform()->setLocalScale({1, 1, 1});
        j->transform()->setLocalPosition({});
    }
    canSelect_ = false;
}

void ILvSelectMagicCard::openMagicCardItem(std::function<void()> onComplete) {
    engine::Ref<ILvSelectMagicCard> self(this);
    // The caller's onComplete runs when the flip reports back, before the button grows. The Ref is
    // looked up after that call, since the callback may have destroyed the item. Taps count only
    // 0.2 s later, when the button has its full size.
    auto opened = [self, onComplete] {
        if (onComplete) onComplete();
        if (ILvSelectMagicCard* item = self.get())
            item->doScaleButtonSelect(1, [self] {
                if (ILvSelectMagicCard* i = self.get()) i->canSelect_ = true;
            }, 0.2f);
    };
    // Without a card there is no flip to wait for, but the button still has to grow and unlock.
    if (ILvMagicCard* card = magicCardItem.get()) card->open(opened);
    else opened();
}

void ILvSelectMagicCard::doScaleButtonSelect(float scale, std::function<void()> onComplete, float duration) {
    engine::GameObject* button = buttonSelect.get();
    // Completing at once without a button keeps the chain going, so openMagicCardItem still
    // reaches the unlock.
    if (!button) {
        if (onComplete) onComplete();
        return;
    }
    engine::Tweens::doScale(button->transform(), scale, duration).setEase(engine::Ease::OutQuad).setLink(gameObject()).onComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void ILvSelectMagicCard::onClickButtonSelect() {
    if (!canSelect_) return;
    // Cleared before the action runs, so a tap that arrives during the action is ignored.
    canSelect_ = false;
    if (onSelectedAction) onSelectedAction();
}

// The button shrinks while the card flies; callback belongs to the flight and does not wait for
// duration.
void ILvSelectMagicCard::onSelected(engine::Vector3 toPos, std::function<void()> callback, float duration) {
    doScaleButtonSelect(0, {}, duration);
    moveTo(toPos, std::move(callback));
}

void ILvSelectMagicCard::moveTo(engine::Vector3 toPos, std::function<void()> callback) {
    engine::GameObject* m = move.get();
    // With nothing to fly, callback still runs, so the caller is not left waiting.
    if (!m) {
        if (callback) callback();
        return;
    }
    engine::Ref<engine::GameObject> moved(m);
    // Disabling the item in mid-flight kills the whole sequence, and callback then does not run.
    auto sequence = engine::Tweens::sequence().setLink(gameObject(), engine::LinkBehaviour::KillOnDisable);
    sequence.append(engine::Tweens::doMove(m->transform(), toPos, kFlightSeconds).setEase(engine::Ease::InQuad));
    // The hop is a local y move on its own object, so it does not fight the straight move of the
    // other. Its two legs of 0.3 s, up to 400 and back, fill the 0.6 s flight exactly.
    if (engine::GameObject* j = jump.get()) {
        const float half = kFlightSeconds / 2;
        sequence.join(engine::Tweens::doLocalMoveY(j->transform(), kJumpHeight, half)
                          .setEase(engine::Ease::OutCirc)
                          .setLoops(2, engine::LoopType::Yoyo));
    }
    // The shrink lasts as long as the flight, so its completion marks the landing. callback runs
    // before the object is hidden and may destroy it, which is why the Ref is checked afterwards.
    sequence.join(engine::Tweens::doScale(m->transform(), 0.3f, kFlightSeconds).setEase(engine::Ease::InBack).onComplete([callback, moved] {
        if (callback) callback();
        if (engine::GameObject* go = moved.get()) go->setActive(false);
    }));
}

void ILvSelectMagicCard::onNotSelected(std::function<void()> callback, float duration) {
    // Locks the button before the shrink starts, so a tap on the vanishing item does nothing.
    canSelect_ = false;
    engine::Tweens::doScale(transform(), 0, duration).setEase(engine::Ease::OutQuad).setLink(gameObject()).onComplete([callback] {
        if (callback) callback();
    });
}

}  // namespace game
