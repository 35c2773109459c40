/*
 * Stores a reel cell's symbol index and shows the matching sprite from the popup's list.
 */
#include "src/events/wheels/ILvGoldenRoulette.h"

#include "src/events/wheels/PopupGoldenRoulette.h"

namespace game {

void ILvGoldenRoulette::setData(const PopupGoldenRoulette* popup, int index) {
    symbol_ = index;
    engine::Image* picture = image.get();
    // An index outside the list keeps the old picture, though symbol_ has already changed.
    if (!picture || !popup || index < 0 || index >= static_cast<int>(popup->goldenRouletteSprites.size())) return;
    picture->setSprite(popup->goldenRouletteSprites[static_cast<std::size_t>(index)]);
}

}  // namespace game
