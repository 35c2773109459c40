#pragma once
// A trigger area that keeps the heroes inside it, and names the one furthest right.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class HeroBattleToon;

class EnemyAttackRange : public engine::Behaviour {
public:
    // Among equal x, the one that came in last.
    HeroBattleToon* findHeroTargetNearestInRange() const;
    const std::vector<engine::Ref<HeroBattleToon>>& listTarget() const { return listTarget_; }

    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onTriggerExit2D(engine::Collider2D* other) override;

private:
    static HeroBattleToon* heroOf(engine::Collider2D* collider);

    std::vector<engine::Ref<HeroBattleToon>> listTarget_;
};

}  // namespace game
