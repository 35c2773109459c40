#pragma once
// A gained amount over the interface: it grows in, rises and fades, then leaves for its pool.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class FxFloatingHp : public engine::Behaviour {
public:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFadeDelay = 1;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kRise = 180;
    static constexpr float kRiseSeconds = 0.5f;

    // Set by the scene.
    engine::Ref<engine::Text> textScore;
    std::string prefix;

    void show(int amount, engine::Vector3 position);
    void returnToPool() { gameObject()->setActive(false); }
};

}  // namespace game
