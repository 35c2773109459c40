#pragma once

namespace game {

// "RangedBattle": the game-play scene with a party of shooters and healers fighting a late stage's boss,
// the skills of both sides on screen; "RangedElite": the same party against the stage's elite.
void registerRangedBattleDemo();

}  // namespace game
