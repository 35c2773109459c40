#include "src/events/popups/PopupGamePaused.h"

#include <utility>

#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void PopupGamePaused::Open() {
    Popup::Open();
    GcQuorl* run = partner<GcQuorl>("PopupGamePaused");
    pausedRun_ = run && !run->isPaused() ? run : nullptr;
    if (pausedRun_) run->pause();
}

void PopupGamePaused::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed)
        // The window may close as the scene unloads, after the run.
        if (GcQuorl* run = std::exchange(pausedRun_, nullptr).get()) run->resume();
    Popup::onPopupAction(action);
}

}  // namespace game
