/*
 * Fades a canvas group in beside a sequence that grows it, waits, then shrinks it while a second
 * fade runs; at the sequence's end the caller's callback runs before the object goes inactive.
 */
#include "src/battle/presentation/FxWow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void FxWow::show(std::function<void()> onComplete) {
    engine::CanvasGroup* root = scaleRoot.get();
    if (!root) return;
    engine::Transform* t = root->transform();
    root->setAlpha(0);
    t->setLocalScale({0, 0, 0});
    engine::Tweens::doFade(root, 1, kStepSeconds);
    engine::Ref<engine::CanvasGroup> group(root);
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::sequence()
        .append(engine::Tweens::doScale(t, 1.0f, kStepSeconds).setEase(engine::Ease::OutBack))
        .appendInterval(showTime)
        .appendCallback([group] {
            // This fade starts from a callback so that it runs together with the shrink, from 0.7
            // s by default; appended as a step, it would hold the shrink back until it was done.
            if (engine::CanvasGroup* g = group.get()) engine::Tweens::doFade(g, 0, kStepSeconds);
        })
        .append(engine::Tweens::doScale(t, 0.0f, kStepSeconds).setEase(engine::Ease::InBack))
        .setLink(gameObject())
        .onComplete([self, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (engine::GameObject* go = self.get()) go->setActive(false);
        });
}

}  // namespace game
