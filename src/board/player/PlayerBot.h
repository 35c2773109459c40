#pragma once
// A player whose hooks do nothing: no lobby buffs, nothing raised.
#include "src/board/player/Player.h"

namespace game {

class PlayerBot : public Player {
public:
    void refreshOutterBuff() override {}
    void onUserDataSet() override {}
};

}  // namespace game
