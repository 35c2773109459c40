#pragma once
// One slice cell of the gold-spin wheel: what it pays and how much. Each kind has its own template.
#include "engine/core/Behaviour.h"
#include "src/data/design/RewardTypeInGame.h"

namespace game {

class ILvItemGoldSpin : public engine::Behaviour {
public:
    int value = 0;
    RewardTypeInGame reward = RewardTypeInGame::Gold;

    virtual void setData(int value_, RewardTypeInGame reward_);
};

}  // namespace game
