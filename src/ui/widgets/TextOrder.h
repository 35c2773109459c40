#pragma once

namespace game {

// Which label of a price button receives the price.
enum class TextOrder : int { Primary = 0, Secondary = 1, Tertiary = 2, Quaternary = 3 };

}  // namespace game
