#pragma once
// A counter that also receives flying icons: they leave a place of gain, land on iconPoint, and the counter
// refreshes when the last one lands. Callers add the amount to the resource first, without refreshing.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/ui/resources/UiResource.h"
#include "src/ui/widgets/CurveTransitionHelper.h"

namespace game {

template <class T>
class UiResourceVisual : public UiResource<T> {
public:
    // No operation of the counter reads it.
    float maxSpawningRange = 1;
    engine::Transform* iconPoint = nullptr;
    ObjectPooler* itemPooler = nullptr;

    virtual TransitionOption getDefaultTransitionOption() const { return CurveTransitionHelper::defaultOption(); }

    // Without an icon pool or icon point nothing flies, but the counter still refreshes and onComplete still
    // runs, so a caller waiting on it goes on.
    void tweenValueVisually(engine::Vector3 fromPos, const TransitionOption* transitionOption, std::function<void()> onComplete) {
        auto done = [onComplete = std::move(onComplete)] {
            InstanceStack<T>::refreshAll();
            if (onComplete) onComplete();
        };
        if (!itemPooler || !iconPoint) {
            done();
            return;
        }
        const TransitionOption option = transitionOption ? *transitionOption : getDefaultTransitionOption();
        CurveTransitionHelper::doTransition(itemPooler, fromPos, iconPoint->position(), &option, std::move(done));
    }

    // Counts the text up to the shown amount over duration seconds; the tween ends with the counter.
    void tweenValueSilently(std::int64_t amount, float duration, std::function<void()> onComplete) {
        const std::int64_t shown = this->getDisplayedAmount();
        auto* self = this;
        int current = static_cast<int>(shown - amount);
        engine::Tweens::to([current]() mutable { return current; },
                           [self](int v) { self->displayValue(v); }, static_cast<int>(shown), duration)
            .setLink(this->gameObject())
            .onComplete([onComplete = std::move(onComplete)] {
                InstanceStack<T>::refreshAll();
                if (onComplete) onComplete();
            });
    }
};

}  // namespace game
