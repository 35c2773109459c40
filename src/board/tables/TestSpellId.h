#pragma once
// A spell and its level, for trying spells out.
#include "src/data/design/CardEnums.h"

namespace game {

struct TestSpellId {
    SpellId spellId = SpellId::None;
    int level = 1;
};

}  // namespace game
