#pragma once
// Which way the art of a unit or a board figure faces.
namespace game {

enum class FaceDirection : int { Left = 0, Right = 1 };

}  // namespace game
