#pragma once
// The kind of a status effect; also the effect source carried by the damage events.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class EffectType : int {
    None = 0,
    Stun = 1,
    Poison = 2,
    Burn = 3,
    Frozen = 4,
    Health = 5,
    Shield = 6,
    Knockback = 7,
    Paralyze = 8,
    AtkBuff = 9,
    Bleed = 10,
    AtkSpeedBuff = 11,
    Tornado = 12,
};

template <>
struct EnumNameList<EffectType> {
    static constexpr std::array<std::string_view, 13> names{
        "None",      "Stun",     "Poison",  "Burn",  "Frozen",       "Health", "Shield",
        "Knockback", "Paralyze", "AtkBuff", "Bleed", "AtkSpeedBuff", "Tornado"};
};

}  // namespace game
