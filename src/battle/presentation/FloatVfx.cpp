/*
 * Places the effect at a random offset from the asked point and lets one linear, relative tween
 * lift it and switch it off at the end.
 */
#include "src/battle/presentation/FloatVfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

void FloatVfx::show(engine::Vector3 position) {
    // With x = 3 the effect starts between 2.8 and 3.2.
    position.x += engine::Random::range(-kSpreadX, kSpreadX);
    position.y += engine::Random::range(-kSpreadY, kSpreadY);
    transform()->setPosition(position);
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::doMoveY(transform(), rangeY, kRiseSeconds)
        .setRelative()
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (engine::GameObject* go = self.get()) go->setActive(false);
        });
}

}  // namespace game
