/*
 * Loads the sprite at the hero asset's preview path into the cell's image; without an image
 * nothing is loaded.
 */
#include "src/events/results/ILvResultHero.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/data/design/UnitAssets.h"

namespace game {

void ILvResultHero::setData(const HeroAsset& heroAsset) {
    if (engine::Image* image = imageCard.get()) image->setSprite(engine::Resources::load<engine::Sprite>(heroAsset.preview));
}

}  // namespace game
