/*
 * Sets a track tile's kind and picture and bounces that picture on request. A tile counts as empty
 * until setData runs, and setEmptyTile can mark it so again.
 */
#include "src/events/minigames/ILvTileRacingDice.h"

#include "engine/tween/Tweens.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/minigames/MiniGameArt.h"

namespace game {

void ILvTileRacingDice::setData(RacingDiceTileType tileEvent) {
    tileEvent_ = tileEvent;
    if (engine::Image* image = animationContainer.get()) {
        // None hides the picture object and loads nothing; a later real kind switches it back on.
        image->gameObject()->setActive(tileEvent != RacingDiceTileType::None);
        if (tileEvent != RacingDiceTileType::None)
            MiniGameArt::setPicture(image, ResourcePaths::join(ResourcePaths::kRacingDiceTiles, enumName(tileEvent)));
    }
    isEmptyTile_ = false;
}

void ILvTileRacingDice::showAnimationPlay() {
    if (engine::Image* image = animationContainer.get())
        engine::Tweens::doPunchScale(image->transform(), {0.3f, 0.3f, 0}, 0.3f).setLink(gameObject());
}

}  // namespace game
