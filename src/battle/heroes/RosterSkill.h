#pragma once
// The steps the roster heroes' skills share: who in the party a skill reaches, and what it gives them.
// Values are skill values of the caster's skill 0; a buff's value is a fraction.
#include <vector>

#include "engine/core/MathTypes.h"

namespace game {

class Character;
class CharacterProjectileModel;
class Enemy;
class HeroBattleToon;

class RosterSkill {
public:
    // The living battle units of n party heroes drawn at random (none for n below 1).
    static std::vector<HeroBattleToon*> randomPartyUnits(float n);
    // The battle units of the party, in the controller's order.
    static std::vector<HeroBattleToon*> partyUnits();
    static Enemy* randomEnemy();
    static engine::Vector3 centre(const Character* unit);
    static void shield(Character* unit, float seconds);
    static void atkBuff(Character* unit, float value, float seconds);
    static void atkSpeedBuff(Character* unit, float value, float seconds);
    // Every status effect goes when the unit carries a bad one.
    static void cleanse(Character* unit);
    // Only the bad effects go; good ones stay.
    static void removeBadEffects(Character* unit);
    // A skill missile from a pool, its life set and its playback started; null once no enemy is left.
    static CharacterProjectileModel* projectile(Character* caster, int skillId, float lifeTime, engine::Vector3 from,
                                                engine::Vector3 to);
};

}  // namespace game
