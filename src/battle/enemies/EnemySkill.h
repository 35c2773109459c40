#pragma once
// The steps the elites' and bosses' skills share: a random hero, the points they aim from and at, the
// leap and dash moves, and the dash strike behind a skill object.
#include "engine/core/MathTypes.h"

namespace game {

class Character;
class Enemy;
class HeroBattleToon;

class EnemySkill {
public:
    static constexpr float kDashSpeed = -5.0f;

    // The battle unit of a party hero drawn at random, none in a battle without heroes.
    static HeroBattleToon* randomHero();
    static engine::Vector3 centre(const Character* unit);
    static engine::Vector3 spawn(const Character* unit);
    // Frame-time move on the default ease, dying with the unit.
    static void moveTo(Character* unit, engine::Vector3 point, float seconds);
    // A skill object at the skill target, then a forward dash until it has hit or the first skill
    // animation is over (at most the push-back's limit).
    static void dashStrike(Enemy* enemy, float lifeTime);
};

}  // namespace game
