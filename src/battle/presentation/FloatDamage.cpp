/*
 * Restarts one reusable figure on each show: text and place are set, the old tweens are killed,
 * and two scale tweens on the same transform split the lifetime between pop and shrink.
 */
#include "src/battle/presentation/FloatDamage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/run/GameHelper.h"

namespace game {

void FloatDamage::show(engine::Vector3 pos, std::int64_t amount) {
    transform()->setAsLastSibling();
    if (textAmount) textAmount->setText(std::to_string(amount));
    transform()->setPosition(pos);
    // Tweens left from an earlier show would go on scaling this one, and their completion would
    // switch the object off in the middle of it.
    engine::Tweens::kill(transform());
    transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    // A stopped game (speed 0) still lets the figure finish at the normal pace.
    const float speed = GameHelper::timeScale() > 0 ? GameHelper::timeScale() : 1.0f;
    const float d = kLifetime / speed;
    engine::Tweens::doScale(transform(), 1.0f, 0.2f * d).setEase(engine::Ease::OutBack).setLink(gameObject());
    engine::Ref<engine::GameObject> self(gameObject());
    // At speed 2, d is 0.4 s: the pop ends at 0.08 s and the shrink runs from 0.34 s to 0.4 s.
    engine::Tweens::doScale(transform(), 0.2f, 0.15f * d).setDelay(0.85f * d).setLink(gameObject()).onComplete([self] {
        if (engine::GameObject* go = self.get()) go->setActive(false);
    });
}

FloatDamage& FloatDamage::setColor(engine::Color color) {
    if (textAmount) textAmount->setColor(color);
    return *this;
}

FloatDamage& FloatDamage::setGradientColor(engine::VertexGradient gradient) {
    if (textAmount) textAmount->setColorGradient(gradient);
    return *this;
}

}  // namespace game
