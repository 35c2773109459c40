#pragma once
// Game-wide constants: the one fixed culture of every formatted text and saved date, and the shared waits
// that timed routines use instead of making a wait each time.
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "src/core/utils/Culture.h"

namespace game {

class GameConst {
public:
    GameConst() = delete;

    static constexpr std::string_view kCultureName = Culture::kGameName;

    static const Culture& culture() { return Culture::game(); }

    // Put before a count: when the player can pay, and for a count below 1 (or when the player cannot pay).
    static std::string textAffordable();
    static std::string textEmpty();

    static const engine::WaitAwaiter& waitOneSecond();
    static const engine::WaitAwaiter& waitHalfSecond();
    static const engine::WaitAwaiter& waitQuarterSecond();
};

}  // namespace game
