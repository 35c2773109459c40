#pragma once
// A beam held at its caster's spawn point, pointing where it was aimed at release; it never flies.
#include "src/battle/heroes/SkillDmgInterval.h"

namespace game {

class Skill45 : public SkillDmgInterval {
public:
    void setData(Character* character, engine::Vector3 targetPosition) override;

protected:
    void moveStep() override;
    engine::Vector3 getDirectionToTarget() const override;
    void followCharacter() override;
};

}  // namespace game
