/*
 * Plays a timed flash and closes the popup after it: a colour sweep, a fade and a wait, chained by
 * callbacks that check the popup still exists before using it.
 */
#include "src/events/battles/PopupGzBossBonus.h"

#include "engine/tween/Tweens.h"
#include "src/board/run/GameHelper.h"
#include "src/ui/widgets/ColorWheelTweener.h"

namespace game {

float PopupGzBossBonus::unitSeconds() {
    const float speed = GameHelper::timeScale();
    // A speed of zero or less falls back to the full 2 seconds instead of dividing by it.
    return speed > 0 ? kBaseSeconds / speed : kBaseSeconds;
}

void PopupGzBossBonus::runEffect() {
    // Read once, so a later speed change does not affect a running flash. At speed 2 the unit is 1
    // second: 0.3 of sweep, 0.2 of fade and 0.5 of wait.
    const float d = unitSeconds();
    engine::Ref<PopupGzBossBonus> self(this);
    ColorWheelTweener::tweenColorWheel(
        1, d * 0.3f,
        [self](engine::Color color) {
            if (engine::Image* bg = self ? self->coloringBg.get() : nullptr) bg->setColor(color);
        },
        [self, d] {
            PopupGzBossBonus* popup = self.get();
            if (!popup || !popup->gameObject()->activeInHierarchy()) return;
            engine::Image* bg = popup->coloringBg.get();
            if (!bg) {
                popup->startRoutine(closeAfter(self, d * 0.5));
                return;
            }
            engine::Tweens::doFade(bg, 0, d * 0.2f).setEase(engine::Ease::Linear).setLink(popup->gameObject()).onComplete([self, d] {
                if (PopupGzBossBonus* p = self.get()) p->startRoutine(closeAfter(self, d * 0.5));
            });
        });
}

engine::Routine PopupGzBossBonus::closeAfter(engine::Ref<PopupGzBossBonus> self, double seconds) {
    co_await engine::seconds(seconds);
    if (self) self->Close();
}

}  // namespace game
