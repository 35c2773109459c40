#pragma once
// What rides on the battle camera: for each backdrop layer, the left and right limits of what the camera
// shows of it (layers far behind show more than the screen).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

struct BattlegroundViewport {
    engine::Transform* viewportLeft = nullptr;
    engine::Transform* viewportRight = nullptr;
};

class BattlegroundDynamic : public engine::Behaviour {
public:
    // Set by the template, one per layer in layer order.
    std::vector<BattlegroundViewport> listViewports;
};

}  // namespace game
