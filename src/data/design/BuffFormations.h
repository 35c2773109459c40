#pragma once
// The buff records of design data: what a buff acts on and by how much.
#include <string>
#include <vector>

#include "src/data/design/ProgressionEnums.h"
#include "src/data/design/UnitEnums.h"
#include "src/data/design/ValueFormations.h"

namespace game {

// The grade plays no part in buff keys: targets that differ only in grade share one entry.
struct BuffTarget {
    EntityType entity = EntityType::None;
    StatType stat = StatType::None;
    Grade grade = Grade::None;
};

struct BuffFormation {
    BuffTarget target;
    ValueFormation buffValue;
    bool isShortDesc = false;

    BuffFormation() = default;
    BuffFormation(BuffTarget target_, ValueFormation buffValue_) : target(target_), buffValue(buffValue_) {}
    BuffFormation(BuffTarget target_, float value, bool isPercentage) : target(target_), buffValue(value, isPercentage) {}
};

struct BuffIncrement {
    BuffTarget target;
    ValueIncrement buffValue;
    bool isShortDesc = false;
};

struct BuffCondition {
    BuffConditionType type = BuffConditionType::None;
    ValueFormation valueFormation;
};

// One relic effect: its text, target and growth, and an optional condition that also names its key.
struct StringBuffIncrement {
    std::string content;
    BuffTarget target;
    ValueIncrement buffValue;
    bool hasCondition = false;
    BuffCondition condition;
};

struct ListBuffFormation {
    std::vector<BuffFormation> list;
};

}  // namespace game
