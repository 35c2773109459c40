#pragma once
// Hit sparks on struck units. A spark is parented under the unit's centre, so it moves with the unit. It also
// hears both sides' direct hits, so every blow that lands shows one; damage over time and status ticks don't.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class Character;

class PoolerHit : public SingletonBehaviour<PoolerHit>,
                  public IEventListener<OnEnemyTakeDamageEvent>,
                  public IEventListener<OnHeroTakeDamageEvent> {
public:
    // Set by the scene.
    engine::Ref<ObjectPooler> pooler;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnEnemyTakeDamageEvent e) override;
    void OnEvent(OnHeroTakeDamageEvent e) override;

    // Nothing without a pool or a target; else the pulled spark.
    engine::GameObject* showFxHit(engine::Transform* transform);

private:
    void onHit(Character* unit, EffectType effectSource);
};

}  // namespace game
