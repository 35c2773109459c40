#pragma once
// A climber on the tower: a party hero's figure and the stage it stands on.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/board/player/RHero.h"

namespace game {

class CharacterClimbing : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> heroContainer;
    int currentStage = 1;
    // In the air: its stage is the one it left, and it cannot be thrown again.
    bool isJumping = false;

    // A figure of a hero drawn from the list.
    void setData(const std::vector<std::shared_ptr<RHero>>& listHero);
    void setStage(int stage) { currentStage = stage; }
    int heroId() const { return heroId_; }

private:
    int heroId_ = 0;
};

}  // namespace game
