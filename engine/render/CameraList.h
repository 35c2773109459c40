#pragma once
// The enabled cameras of a world, in the order they were enabled; Camera's static look-ups read it.
#include <algorithm>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Camera;

class CameraList : public EngineSystem {
public:
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void add(Camera* camera) { cameras_.push_back(camera); }
    void remove(Camera* camera) { std::erase(cameras_, camera); }

private:
    std::vector<Camera*> cameras_;
};

}  // namespace engine
