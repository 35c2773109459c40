#pragma once
// Heals that hero skill objects give their caster; a caster that is not a hero has none.
namespace game {

class Character;

class SkillHeal {
public:
    static void healCaster(Character* caster, float amount);
};

}  // namespace game
