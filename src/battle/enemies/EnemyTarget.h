#pragma once
// The battle scene's pool of target markers.
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class EnemyTarget : public SingletonBehaviour<EnemyTarget> {
public:
    // Set by the scene builder.
    ObjectPooler* targetPooler = nullptr;
};

}  // namespace game
