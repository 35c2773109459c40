#pragma once
// One row of a boss's bonuses: icon, name and level, filled by the layout; setData has nothing to fill.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ILvBossBonus : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textLevel;

    void setData() {}
};

}  // namespace game
