#include "src/events/popups/PopupGamePaused.h"

#include <utility>

#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void PopupGamePaused::Open() {
    Popup::Open();
    GcQuorl* run = partner<GcQuorl>("PopupGamePaused");
    pausedRun_ = run && !run->isPaused();
    if (pausedRun_) run->pause();
}

void PopupGamePaused::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed && std::exchange(pausedRun_, false))
        // The window may close as the scene unloads, after the run.
        if (GcQuorl* run = GcQuorl::instance()) run->resume();
    Popup::onPopupAction(action);
}

}  // namespace game
