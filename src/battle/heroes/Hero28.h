#pragma once
// A ranged hero with the common skill of every unit.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero28 : public HeroRanged {
};

}  // namespace game
