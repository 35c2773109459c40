#pragma once
// Death bursts: a moment after a unit dies, a burst is pulled over where the unit then is; bosses get their
// own. The wait runs on frame time: neither the run's pause nor the game speed changes it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class Character;

class MetaFxDie : public SingletonBehaviour<MetaFxDie>,
                  public IEventListener<OnEnemyDieEvent>,
                  public IEventListener<OnHeroDieEvent> {
public:
    static constexpr float kDelaySeconds = 0.3f;
    static constexpr int kBossIdFloor = 1000;

    // Set by the scene.
    engine::Ref<ObjectPooler> diePoolerN;
    engine::Ref<ObjectPooler> diePoolerBoss;

    void onEnable() override;
    void onDisable() override;
    void update() override { advance(engine::Time::deltaTime()); }
    void OnEvent(OnEnemyDieEvent e) override;
    void OnEvent(OnHeroDieEvent e) override;

    std::size_t waitingCount() const { return waiting_.size(); }

private:
    struct Waiting {
        engine::Ref<Character> unit;
        bool boss = false;
        float left = 0;
    };
    void schedule(Character* unit, bool boss);
    void advance(float dt);
    void burst(const Waiting& w);

    std::vector<Waiting> waiting_;
};

}  // namespace game
