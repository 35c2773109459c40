/*
 * The kinds of level text, also the keys of MarkerLevel's custom formats.
 */
#pragma once

namespace game {

enum class MarkerTextType : int { NumberOnly = 0, ShortText = 1, LongText = 2 };

}  // namespace game
