#pragma once
// The tuning of one flight of icons to a counter.
#include <functional>

#include "engine/tween/Ease.h"

namespace game {

class ItemCurveTransition;

struct TransitionOption {
    float startScale = 1;
    int count = 1;
    // Between pooled starts; before the single icon starts.
    float staggerDelay = 0.05f;
    float moveDuration = 1;
    // 0 turns the hop and the random tilt off.
    float jumpHeight = 0;
    // After arrival, before the icon goes back to its pool or is destroyed.
    float releaseDelay = 0.1f;
    float maxRotation = 0;
    engine::Ease moveEase = engine::Ease::InQuad;
    std::function<void()> onStart;
    // Callers set the icon's picture here.
    std::function<void(ItemCurveTransition*)> onSpawnItem;
};

}  // namespace game
