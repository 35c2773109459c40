/*
 * Places a line between two points and moves its texture. Showing the line sets its ends and
 * texture repeat and resets the offset, which the frame update then shifts step by step.
 */
#include "src/battle/presentation/MirrorLine.h"

#include <cmath>

#include "engine/render/Material.h"

namespace game {

void MirrorLine::scroll(float dt) {
    engine::LineRenderer* renderer = line.get();
    if (!renderer) return;
    engine::Material* material = renderer->material();
    const engine::Vector2 at = material->mainTextureOffset();
    material->setMainTextureOffset({at.x - dt * textureScrollSpeed, at.y});
}

void MirrorLine::show(engine::Vector3 start, engine::Vector3 end) {
    engine::LineRenderer* renderer = line.get();
    if (!renderer) return;
    engine::Material* material = renderer->material();
    material->setMainTextureOffset({0, 0});
    renderer->setPositionCount(2);
    const engine::Vector3 d{end.x - start.x, end.y - start.y, end.z - start.z};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Points this close give no usable direction, so the line is not extended and a division by
    // almost zero is avoided.
    const float reach = distance > kSamePoint ? offset / distance : 0.0f;
    const engine::Vector3 e{d.x * reach, d.y * reach, d.z * reach};
    // Drawn flat, whatever depth the end points come with.
    const engine::Vector3 from{start.x - e.x, start.y - e.y, 0};
    const engine::Vector3 to{end.x + e.x, end.y + e.y, 0};
    renderer->setPosition(0, from);
    renderer->setPosition(1, to);
    // Measured with the extensions: from (0, 0) to (3, 4) with offset 1 the line is 7 long, and at
    // length scale 3 the texture repeats about 2.33 times.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A zero length scale would repeat the texture without end; it is then stretched once.
    material->setMainTextureScale({textureLengthScale > 0 ? length / textureLengthScale : 1.0f, 1});
}

}  // namespace game
