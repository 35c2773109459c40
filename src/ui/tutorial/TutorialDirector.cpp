/*
 * Runs the cards as a state machine driven by delayed calls and fade tweens. Taps and game events
 * both end in checkToShowNextTut, which hides the current card and then either shows the next one
 * or ends the tutorial. isTransitioning holds from an accepted advance until the next card is in,
 * and ending_, once set, refuses further advances and skips.
 */
#include "src/ui/tutorial/TutorialDirector.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

namespace game {

TutorialItem* TutorialDirector::item(int index) const {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    // Callers must expect null.
    return index >= 0 && index < static_cast<int>(tutorialItems.size()) ? tutorialItems[static_cast<std::size_t>(index)] : nullptr;
}

void TutorialDirector::onTutFinished() {
    if (onTutEndedOrSkipped) onTutEndedOrSkipped();
}

void TutorialDirector::startTut() {
    startTime = engine::Time::realtimeSinceStartup();
    if (touchReceiver) touchReceiver->onTouchDown = [this] { checkToShowNextTut(); };
    if (TutorialItem* first = item(0)) showTut(0, first->delay, kFadeSeconds, {});
    for (TutorialItem* card : tutorialItems)
        if (card && card->buttonSkip) card->buttonSkip->onClick.addListener([this] { skipTut(); });
    EventManager::TriggerEvent(IngameTutorialEvent(TutorialAction::Open));
}

void TutorialDirector::showTut(int index, float delay, float duration, std::function<void()> onComplete) {
    onTutWillShow(index);
    // Set before the delay starts, so an advance is refused during the wait as well as during the
    // fade.
    isTransitioning = true;
    TutorialItem* card = item(index);
    if (!card) return;
    engine::GameObject* cardObject = card->gameObject();
    engine::Tweens::delayedCall(
        delay,
        [this, index, card, cardObject, duration, onComplete] {
            cardObject->setActive(true);
            engine::CanvasGroup* group = card->canvasGroup;
            auto arrived = [this, index, card, onComplete] {
                setTapsAdvance(!card->pauseSerie);
                isTransitioning = false;
                if (onComplete) onComplete();
                // Runs after isTransitioning is cleared, since checkToShowNextTut would otherwise
                // refuse. The index test covers an onComplete that has already moved on to another
                // card.
                if (pendingAdvance_ && !ending_ && index == currentTutIndex) {
                    pendingAdvance_ = false;
                    checkToShowNextTut();
                }
            };
            if (group) group->setAlpha(0);
            onTutShown(index);
            if (group)
                engine::Tweens::doFade(group, 1, duration).setId(cardObject).setLink(gameObject()).onComplete(arrived);
            else
                arrived();
        },
        true)
        .setId(cardObject)
        .setLink(gameObject());
}

void TutorialDirector::checkToShowNextTut() {
    if (ending_) return;
    // The guard counts from startTut: a first card without delay is in after about 0.3 s, yet a
    // tap at 0.5 s is still refused.
    if (engine::Time::realtimeSinceStartup() - startTime <= kStartGuardSeconds || isTransitioning) return;
    // Raised before the hooks below run, so a handler that asks for another advance cannot
    // complete the same step twice.
    isTransitioning = true;
    hideTut(currentTutIndex);
    if (onCompleteAStep) onCompleteAStep(currentTutIndex);
    // The size is cast to int before the subtraction: three cards end at index 2, and an empty
    // list gives -1, so index 0 ends at once instead of meeting a wrapped unsigned value.
    if (currentTutIndex >= static_cast<int>(tutorialItems.size()) - 1) {
        endTut();
        return;
    }
    // Undoes the block a pauseSerie card left behind; the next card sets its own choice when it
    // arrives.
    setTapsAdvance(true);
    showNextTut();
}

void TutorialDirector::update() {
    // A catcher with an image gets its presses through onPointerDown, so reading them here too
    // would handle one press twice.
    if (!touchReceiver || touchReceiver->image.get() || !tapsAdvance_ || ending_) return;
    for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
        if (e.type != engine::PointerEvent::Type::Down || e.fingerId != 0 || pressedOnSkip(e.position)) continue;
        if (touchReceiver->onTouchDown) touchReceiver->onTouchDown();
    }
}

void TutorialDirector::setTapsAdvance(bool advance) {
    tapsAdvance_ = advance;
    if (touchReceiver) touchReceiver->setInteractable(advance);
}

// A press on a skip button is the skip's alone: advancing first would complete a step the player skipped.
bool TutorialDirector::pressedOnSkip(engine::Vector2 screenPosition) const {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* hit = events ? events->raycastUi(screenPosition).gameObject.get() : nullptr;
    // Climbs from the object hit to its ancestors, because a press may land on a label or picture
    // inside the button.
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        for (const TutorialItem* card : tutorialItems)
            if (card && card->buttonSkip && card->buttonSkip->gameObject() == t->gameObject()) return true;
    return false;
}

void TutorialDirector::advanceOnEvent() {
    if (ending_) return;
    if (isTransitioning) {
        pendingAdvance_ = true;
        return;
    }
    checkToShowNextTut();
}

void TutorialDirector::hideTut(int index) {
    TutorialItem* card = item(index);
    if (card) {
        engine::GameObject* cardObject = card->gameObject();
        // Stops the card's waiting show call or running fade-in, which share this id; otherwise
        // they could bring the card back while it is being hidden.
        engine::Tweens::kill(cardObject);
        if (engine::CanvasGroup* group = card->canvasGroup) {
            // Turned off at once, so the fading card does not take touches meant for what is under
            // it.
            group->setBlocksRaycasts(false);
            engine::Tweens::doFade(group, 0, card->instantFadeOut ? 0.0f : kFadeSeconds)
                .setId(cardObject)
                .setLink(cardObject)
                .onComplete([cardObject] { cardObject->setActive(false); });
        } else {
            cardObject->setActive(false);
        }
    }
    onTutHidden(index);
}

void TutorialDirector::showNextTut() {
    // Must be read before the increment, as the leaving card decides how the next one comes in.
    const TutorialItem* leaving = item(currentTutIndex);
    ++currentTutIndex;
    const TutorialItem* next = item(currentTutIndex);
    if (leaving && leaving->instantFadeOut)
        showTut(currentTutIndex, 0, 0, {});
    else
        showTut(currentTutIndex, (next ? next->delay : 0) + kFadeSeconds, kFadeSeconds, {});
}

void TutorialDirector::skipTut() {
    if (ending_) return;
    hideTut(currentTutIndex);
    endTut();
}

void TutorialDirector::endTut() {
    // One end however it is reached: a skip during the end, or a second skip, would report it twice.
    ending_ = true;
    pendingAdvance_ = false;
    engine::Tweens::delayedCall(
        kEndSeconds,
        [this] {
            engine::Object::destroy(gameObject());
            onTutFinished();
        },
        true)
        .setLink(gameObject());
}

}  // namespace game
