#pragma once

namespace game {

// A three-way answer; each user says what its states mean (locked / current / cleared and the like).
enum class TriState : int { State1 = 0, State2 = 1, State3 = 2 };

}  // namespace game
