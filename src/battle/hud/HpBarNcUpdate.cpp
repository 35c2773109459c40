/*
 * Sizes the two fills independently, skipping one that is unset; without a gold fill the energy
 * fill keeps its own height.
 */
#include "src/battle/hud/HpBarNcUpdate.h"

#include <algorithm>

namespace game {

void HpBarNcUpdate::setValue(float valueGoldRequire, float valueEnergyRequire) {
    engine::SpriteRenderer* gold = barFillGold.get();
    const float height = gold ? gold->size().y : 0;
    if (engine::SpriteRenderer* energy = barFilEnergy.get())
        energy->setSize({std::clamp(valueEnergyRequire, 0.0f, 1.0f) * maxWidth, gold ? height : energy->size().y});
    if (gold) gold->setSize({std::clamp(valueGoldRequire, 0.0f, 1.0f) * maxWidth, height});
}

}  // namespace game
