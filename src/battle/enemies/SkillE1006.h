#pragma once
// A boss blast that strikes every hero once at its release, wherever they stand, before its own window.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillE1006 : public SkillExplosion {
public:
    void setData(Character* character, engine::Vector3 targetPosition) override;
};

}  // namespace game
