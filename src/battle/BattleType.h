#pragma once
// The kind of a battle: a map battle, or one of the two battle tile events.
namespace game {

enum class BattleType : int { None = 0, DefensiveCombat = 1, FightForSurvival = 2 };

}  // namespace game
