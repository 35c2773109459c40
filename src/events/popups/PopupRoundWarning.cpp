#include "src/events/popups/PopupRoundWarning.h"

#include "src/core/components/ComponentExtensions.h"

namespace game {

void PopupRoundWarning::Open() {
    Popup::Open();
    // Open stops the popup's earlier timed tasks, so a second opening starts the count again.
    engine::Ref<PopupRoundWarning> self(this);
    ComponentExtensions::invokeDelayed(this, kShowSeconds, [self] {
        if (PopupRoundWarning* popup = self.get(); popup && !popup->isClosing()) popup->Close();
    });
}

}  // namespace game
