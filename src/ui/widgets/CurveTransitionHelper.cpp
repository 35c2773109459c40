/*
 * Builds flights from linked tweens: a delayed call starts an icon, a move carries it to the
 * target while its jump layer rises and falls, and another delayed call releases it. The option is
 * copied into a shared object, so the caller's own may go away during the flight. The last icon,
 * or the single item, finishes the shared FlightEnd on arrival or through a kill handler.
 */
#include "src/ui/widgets/CurveTransitionHelper.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "src/core/services/GameServices.h"
#include "src/ui/audio/SoundManager.h"

namespace game {
namespace {
struct SharedDefault {
    TransitionOption option = [] {
        TransitionOption o;
        o.startScale = 1.5f;
        o.count = 15;
        o.staggerDelay = 0;
        o.moveDuration = 1.2f;
        o.jumpHeight = 250;
        o.releaseDelay = 0.05f;
        o.maxRotation = 360;
        o.moveEase = engine::Ease::InQuad;
        o.onStart = [] {
            // Looked up at each start rather than captured, so a flight without a sound manager
            // simply makes no sound.
            if (SoundManager* manager = SoundManager::instance()) manager->playResourceCollectFlying();
        };
        return o;
    }();
};

// One flight's end, shared by its icons.
struct FlightEnd {
    std::function<void()> onComplete;
    bool ended = false;

    void finish() {
        if (ended) return;
        // Set before the callback, so a callback that leads back here cannot run it a second time.
        ended = true;
        if (onComplete) onComplete();
    }
};

void tilt(engine::Transform* icon, float maxRotation) {
    icon->setLocalEulerAngles({0, 0, engine::Random::range(0.0f, maxRotation)});
}

void hop(ItemCurveTransition* item, const TransitionOption& option, float lowFactor, engine::Ease ease) {
    if (!item->jumpLayer) return;
    // A jumpHeight of 250 with a lowFactor of 0.4 gives a peak between 100 and 250, so icons do
    // not all hop alike.
    const float height = option.jumpHeight * engine::Random::range(lowFactor, 1.0f);
    // Half the move time for each of two yoyo loops: a 1.2 s move rises for 0.6 s and falls for
    // 0.6 s, landing as the icon arrives.
    engine::Tweens::doLocalMoveY(item->jumpLayer, height, option.moveDuration * 0.5f)
        .setEase(ease)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(item->gameObject());
}

void endIfKilled(const std::shared_ptr<FlightEnd>& end, engine::TweenOutcome outcome) {
    // Other outcomes are ignored, because a start call that completes normally has only launched
    // its icon and the flight is still under way.
    if (outcome == engine::TweenOutcome::Killed) end->finish();
}

void startPooledIcon(engine::Ref<ObjectPooler> pool, engine::Vector3 fromPos, engine::Vector3 toPos,
                     const std::shared_ptr<const TransitionOption>& option, bool isLast, const std::shared_ptr<FlightEnd>& end) {
    ObjectPooler* pooler = pool.get();
    // The pool can be destroyed during the stagger delay. Only the last icon may end the flight,
    // so the others just drop out.
    if (!pooler) {
        if (isLast) end->finish();
        return;
    }
    engine::GameObject* iconObject = pooler->pullObjectNSetPosition(fromPos, true);
    engine::Transform* icon = iconObject->transform();
    // Sets the scale outright, since a reused icon may still carry the one from an earlier flight.
    icon->setLocalScale(engine::Vector3{1, 1, 1} * option->startScale);
    auto* item = iconObject->getComponent<ItemCurveTransition>();
    if (option->onSpawnItem) option->onSpawnItem(item);
    if (option->jumpHeight != 0 && item) {
        tilt(icon, option->maxRotation);
        hop(item, *option, 0.4f, engine::Ease::OutQuart);
    }
    engine::Ref<engine::GameObject> iconRef(iconObject);
    const float releaseDelay = option->releaseDelay;
    auto move = engine::Tweens::doMove(icon, toPos, option->moveDuration).setEase(option->moveEase).setLink(iconObject);
    move.onComplete([pool, iconRef, releaseDelay, isLast, end] {
        engine::Tweens::delayedCall(
            releaseDelay,
            [pool, iconRef] {
                // Both are checked again, as the pool or the icon may have gone during the release
                // delay.
                if (ObjectPooler* p = pool.get(); p && iconRef) p->pushObject(iconRef.get());
            },
            true)
            .setLink(iconRef.get());
        // The flight ends on arrival and does not wait for the icon to return to the pool.
        if (isLast) end->finish();
    });
    if (isLast) move.onKill([end](engine::TweenOutcome outcome) { endIfKilled(end, outcome); });
}
}  // namespace

const TransitionOption& CurveTransitionHelper::defaultOption() { return GameServices::current().get<SharedDefault>().option; }

TransitionOption CurveTransitionHelper::cloneTransitionByAmount(int amount) {
    TransitionOption copy = defaultOption();
    // With the default count of 15, an amount of 1 gives 15 icons, while 2 gives 30 and is cut to
    // 20.
    copy.count = std::min(amount * copy.count, kCloneCap);
    return copy;
}

void CurveTransitionHelper::doTransition(ObjectPooler* itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos,
                                         const TransitionOption* transitionOption, std::function<void()> onComplete) {
    auto option = std::make_shared<const TransitionOption>(transitionOption ? *transitionOption : TransitionOption{});
    auto end = std::make_shared<FlightEnd>();
    end->onComplete = std::move(onComplete);
    // Runs before the count and pool are checked, so a flight without icons still triggers it.
    if (option->onStart) option->onStart();
    const int count = option->count;
    if (count < 1 || !itemPooler) {
        end->finish();
        return;
    }
    engine::Ref<ObjectPooler> pool(itemPooler);
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1;
        // Each icon waits its index times the stagger: at 0.1 s the third starts after 0.2 s, and
        // at 0 none waits for another.
        auto start = engine::Tweens::delayedCall(
                         option->staggerDelay * static_cast<float>(i),
                         [pool, fromPos, toPos, option, isLast, end] { startPooledIcon(pool, fromPos, toPos, option, isLast, end); },
                         true)
                         .setLink(itemPooler->gameObject());
        // Covers the time before the last icon starts; from then on the handler on its move takes
        // over.
        if (isLast) start.onKill([end](engine::TweenOutcome outcome) { endIfKilled(end, outcome); });
    }
}

void CurveTransitionHelper::doTransition(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                                         const TransitionOption* transitionOption, std::function<void()> onComplete) {
    auto option = std::make_shared<const TransitionOption>(transitionOption ? *transitionOption : TransitionOption{});
    auto end = std::make_shared<FlightEnd>();
    end->onComplete = std::move(onComplete);
    if (option->onStart) option->onStart();
    if (!item) {
        end->finish();
        return;
    }
    engine::Ref<ItemCurveTransition> itemRef(item);
    auto fly = [itemRef, fromPos, toPos, option, end] {
        ItemCurveTransition* flying = itemRef.get();
        if (!flying) {
            end->finish();
            return;
        }
        engine::Transform* t = flying->gameObject()->transform();
        t->setPosition(fromPos);
        // Multiplies the item's present scale, unlike the pooled form, so an item set to 2 with a
        // startScale of 1.5 flies at 3.
        t->setLocalScale(t->localScale() * option->startScale);
        if (option->onSpawnItem) option->onSpawnItem(flying);
        if (option->jumpHeight != 0) {
            tilt(t, option->maxRotation);
            hop(flying, *option, 0.5f, engine::Ease::OutQuad);
        }
        engine::GameObject* object = flying->gameObject();
        const float releaseDelay = option->releaseDelay;
        engine::Tweens::doMove(t, toPos, option->moveDuration)
            .setEase(option->moveEase)
            .setLink(object)
            .onComplete([object, releaseDelay, end] {
                // A negative releaseDelay leaves the item alive at the target, in the caller's
                // hands.
                if (releaseDelay >= 0) {
                    engine::Ref<engine::GameObject> target(object);
                    engine::Tweens::delayedCall(releaseDelay, [target] { engine::Object::destroy(target.get()); }, true).setLink(object);
                }
                end->finish();
            })
            .onKill([end](engine::TweenOutcome outcome) { endIfKilled(end, outcome); });
    };
    // With a single item the stagger is simply the wait before take-off; if the item is destroyed
    // meanwhile, the kill handler ends the flight.
    engine::Tweens::delayedCall(option->staggerDelay, fly, true)
        .setLink(item->gameObject())
        .onKill([end](engine::TweenOutcome outcome) { endIfKilled(end, outcome); });
}

}  // namespace game
