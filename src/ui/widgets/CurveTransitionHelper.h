#pragma once
// Flights of icons to a counter: one given icon, or a burst taken from a pool one after another, each
// hopping on its jump layer while it flies. A flight's onComplete runs exactly once: when its last icon
// arrives, or when the flight is cut short (its pool or last icon destroyed), so no caller waits for ever.
#include <functional>

#include "engine/core/MathTypes.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/ui/widgets/ItemCurveTransition.h"
#include "src/ui/widgets/TransitionOption.h"

namespace game {

class CurveTransitionHelper {
public:
    CurveTransitionHelper() = delete;

    static constexpr int kCloneCap = 20;

    // The shared default of the world, made on first use; callers pass it or their own option.
    static const TransitionOption& defaultOption();

    // Pooled form: count icons from itemPooler; a null option flies one plain icon. A count below 1 flies
    // none and completes at once.
    static void doTransition(ObjectPooler* itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos,
                             const TransitionOption* transitionOption, std::function<void()> onComplete);
    // Single form: flies item; a releaseDelay of 0 or more destroys it that long after arrival.
    static void doTransition(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                             const TransitionOption* transitionOption, std::function<void()> onComplete);

    // A copy of the shared default whose count is amount x its count, at most kCloneCap. The shared default
    // itself stays as it is, so one large gain does not change every later flight.
    static TransitionOption cloneTransitionByAmount(int amount);
};

}  // namespace game
