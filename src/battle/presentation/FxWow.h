#pragma once
// A praise banner: it fades and grows in, stays showTime, then fades and shrinks away and goes inactive,
// running onComplete at its end (0.9 s in all with the default showTime).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class FxWow : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.2f;

    // Set by the scene.
    engine::Ref<engine::CanvasGroup> scaleRoot;
    float showTime = 0.5f;

    void show(std::function<void()> onComplete);
};

}  // namespace game
