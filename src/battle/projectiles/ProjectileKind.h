#pragma once
// The first part of a projectile pool's key.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class ProjectileKind : int { Projectile = 0, Explosion = 1 };

template <>
struct EnumNameList<ProjectileKind> {
    static constexpr std::array<std::string_view, 2> names{"Projectile", "Explosion"};
};

}  // namespace game
