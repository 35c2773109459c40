#pragma once
// The board camera's drag limits, symmetric about 0: what a camera follower keeps inside.
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaMapDragging : public SingletonBehaviour<MetaMapDragging> {
public:
    // Set by the scene builder.
    float limitUp = 0;
    float limitDown = 0;
};

}  // namespace game
