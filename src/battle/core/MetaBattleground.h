#pragma once
// The battle scene's backdrop host: when it starts it builds the backdrop of the reached round's battle
// map (a random one of the first four when no round is reached, as in dungeons) under itself and hands it
// the battle canvas's camera to follow.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/battle/core/BattlegroundDirector.h"

namespace game {

class MetaBattleground : public engine::Behaviour {
public:
    static constexpr int kFirstRandomMap = 1;
    static constexpr int kLastRandomMap = 4;

    void start() override { init(); }
    void init();
    BattlegroundDirector* director() const { return director_.get(); }

private:
    engine::Ref<BattlegroundDirector> director_;
};

}  // namespace game
