#pragma once
// A collected amount over the interface: it pops up and back to nothing while it rises, then goes inactive.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class FloatCollectingText : public engine::Behaviour {
public:
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kRise = 70;
    static constexpr float kRiseSeconds = 0.8f;

    // Set by the scene.
    engine::Ref<engine::Text> textAmount;

    void doAnimation(std::int64_t amount);
};

}  // namespace game
