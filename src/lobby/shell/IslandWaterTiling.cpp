/*
 * Scrolls a water texture by adding speed times frame time to its offset on each update. The
 * random speed factor is applied once, in start(), so a patch keeps its own pace.
 */
#include "src/lobby/shell/IslandWaterTiling.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace game {

void IslandWaterTiling::start() { offsetSpeed = offsetSpeed * engine::Random::range(kMinSpeedFactor, kMaxSpeedFactor); }

void IslandWaterTiling::update() { setOffset(offset() + offsetSpeed * engine::Time::deltaTime()); }

engine::Vector2 IslandWaterTiling::offset() const {
    if (meshRenderer && meshRenderer->hasMaterial()) return meshRenderer->sharedMaterial()->mainTextureOffset();
    if (image) return image->textureOffset();
    return {0, 0};
}

// Rounding down also handles a backward drift: 1.25 becomes 0.25 and -0.25 becomes 0.75.
void IslandWaterTiling::setOffset(engine::Vector2 offset) {
    // Only the fraction shows; keeping it small keeps the float precise over a long session.
    offset = {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
    if (meshRenderer) meshRenderer->material()->setMainTextureOffset(offset);
    if (image) image->setTextureOffset(offset);
}

}  // namespace game
