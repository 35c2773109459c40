#include "src/battle/projectiles/VisualEffectSimulator.h"

#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void VisualEffectSimulator::play() { startRoutine(playback()); }

engine::Routine VisualEffectSimulator::playback() {
    float t = 0;
    simulate(0);
    while (true) {
        if (GcQuorl* quorl = GcQuorl::instance()) {
            co_await quorl->waitWhileBusy();
        } else {
            co_await engine::nextFrame();
        }
        t += GameHelper::deltaTimeGetter()();
        simulate(t);
    }
}

}  // namespace game
