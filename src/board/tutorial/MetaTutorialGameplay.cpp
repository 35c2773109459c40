/*
 * Asks the global canvas to load the one-time tutorial and, when that reports false, destroys its
 * own object after a short wait.
 */
#include "src/board/tutorial/MetaTutorialGameplay.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/board/tutorial/TutorialGameplay.h"

namespace game {

namespace {
engine::Routine removeLater(engine::GameObject* self) {
    // The wait runs on real time, so a paused or slowed game does not delay the removal.
    co_await engine::realtimeSeconds(MetaTutorialGameplay::kRemoveDelay);
    engine::Object::destroy(self);
}
}  // namespace

void MetaTutorialGameplay::showTutorialOnce() {
    if (CanvasGlobal::loadOneTimeTutorial(std::string(TutorialGameplay::kResourceName), 0,
                                          CanvasLocal::instanceTransform(), {}, {}))
        return;
    startRoutine(removeLater(gameObject()));
}

}  // namespace game
