#pragma once
// Each time the marker is shown, a destroy effect plays where it stands, from the scene's pool of them.
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class ObjectPooler;

class MarkerEffectMeteorDestroy : public engine::Behaviour {
public:
    static constexpr std::string_view kPoolName = "PoolerEffectMeteorDestroy";

    void onEnable() override { showDestroyEffect(); }
    // Without the pool in the scene there is no effect to show.
    void showDestroyEffect();

    static ObjectPooler* effectPool();
};

}  // namespace game
