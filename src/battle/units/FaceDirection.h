#pragma once
// Which way a unit's art faces.
namespace game {

enum class FaceDirection : int { Left = 0, Right = 1 };

}  // namespace game
