#pragma once
// Where an object moves among its siblings, for drawing order.
namespace game {

enum class SiblingReorder : int { None = 0, FirstSibling = 1, LastSibling = 2 };

}  // namespace game
