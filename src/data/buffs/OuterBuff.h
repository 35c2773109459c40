#pragma once
// The buffs a battle takes from the lobby: relics, then talents, then hero talents, stacked in that order.
#include "src/data/buffs/BuffHolder.h"

namespace game {

class OuterBuff {
public:
    OuterBuff() = delete;
    static BuffHolder build();
};

}  // namespace game
