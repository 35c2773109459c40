#pragma once
// What an enemy skill shows about itself: icon, kind, name, timings and its description with values.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/data/design/UnitEnums.h"
#include "src/data/format/StringFormation.h"

namespace game {

struct EnemySkillInfo {
    std::shared_ptr<engine::Sprite> icon;
    EnemySkillType skillType = EnemySkillType::None;
    std::string skillNameDisplay;
    float cooldown = 0;
    float period = 0;
    StringFormation formation;
};

}  // namespace game
