#pragma once
// The four edges of the battle area; the latest holder to wake is the instance.
#include "src/battle/projectiles/ReflectionWall.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class ReflectionWallHolder : public SingletonBehaviour<ReflectionWallHolder> {
public:
    // Set by the scene builder.
    ReflectionWall* top = nullptr;
    ReflectionWall* bottom = nullptr;
    ReflectionWall* left = nullptr;
    ReflectionWall* right = nullptr;
};

}  // namespace game
