#pragma once
// Game-wide constants: the one fixed culture of every formatted text and saved date, and the shared waits
// that timed routines use instead of making a wait each time.
#include <string_view>

#include "engine/routine/Routine.h"
#include "src/core/utils/Culture.h"

namespace game {

class GameConst {
public:
    GameConst() = delete;

    // Changing it changes how saved dates read back, so it is fixed for good.
    static constexpr std::string_view kCultureName = "en-US";

    static const Culture& culture();

    static const engine::WaitAwaiter& waitOneSecond();
    static const engine::WaitAwaiter& waitHalfSecond();
    static const engine::WaitAwaiter& waitQuarterSecond();
};

}  // namespace game
