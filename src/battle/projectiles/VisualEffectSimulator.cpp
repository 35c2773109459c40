/*
 * Runs an effect as a loop that adds up run-clock time and hands the total to simulate, starting
 * with time 0 before the first wait.
 */
#include "src/battle/projectiles/VisualEffectSimulator.h"

#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void VisualEffectSimulator::play() { startRoutine(playback()); }

engine::Routine VisualEffectSimulator::playback() {
    float t = 0;
    simulate(0);
    while (true) {
        // Looked up again for every frame, so the playback ends when there is no run left to wait
        // on.
        GcQuorl* quorl = partner<GcQuorl>("VisualEffectSimulator");
        if (!quorl) co_return;
        co_await quorl->waitWhileBusy();
        t += GameHelper::deltaTimeGetter()();
        simulate(t);
    }
}

}  // namespace game
