#pragma once
// The game-play scene's holder of shared run resources; rootName lists the scene's roots that a battle scene
// hides and SceneTransition::backActiveToScene shows again.
#include <string>
#include <vector>

#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    std::vector<std::string> rootName;
};

}  // namespace game
