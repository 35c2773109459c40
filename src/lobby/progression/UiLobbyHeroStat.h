#pragma once
// The level preview of the selected hero: the previewed level (its other texts are left as the scene has them).
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class UiLobbyHeroStat : public engine::Behaviour {
public:
    engine::Text* textAttack = nullptr;
    engine::Text* textCritRate = nullptr;
    engine::Text* textCritDamage = nullptr;
    engine::Text* textReroll = nullptr;
    engine::Text* textStartCoin = nullptr;
    engine::Text* textLevel = nullptr;

    int level() const { return level_; }
    void simulate(Grade grade, int level);

private:
    int level_ = 0;
};

}  // namespace game
