#pragma once
// The discount card popping up over a shop: it rises and swells for a second, comes back the next, and
// then removes itself.
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class VfxBonusDiscountCard : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplatePath = "templates/vfx/VfxBonusDiscountCard";
    static constexpr float kRise = 40;
    static constexpr float kSwell = 1.3f;
    static constexpr float kSeconds = 1;

    engine::GameObject* cardDiscount = nullptr;  // set by the template builder

    // action may be empty; the effect is destroyed after it.
    void startAnim(std::function<void()> action);
};

}  // namespace game
