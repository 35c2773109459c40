#pragma once
// One trampoline's design: its kind, its chance and how many stages a good jump gains.
#include <string>

#include "src/events/minigames/TrampolineType.h"

namespace game {

struct TrampolineData {
    TrampolineType type = TrampolineType::NormalJump;
    float successRate = 1;
    int jumpingRange = 1;

    // The effect text.
    std::string getDescription() const;
};

}  // namespace game
