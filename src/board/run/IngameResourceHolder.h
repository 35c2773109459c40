#pragma once
// The game-play scene's holder of shared run resources; rootName lists the scene's roots that a battle scene
// hides and SceneTransition::backActiveToScene shows again.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    std::vector<std::string> rootName;
    // The stage map is made under gameplayContainer, at the height of mapSpawnPoint.
    engine::Ref<engine::Transform> gameplayContainer;
    engine::Ref<engine::Transform> mapSpawnPoint;
};

}  // namespace game
