#include "src/events/popups/PopupLoadBattle.h"

#include "src/core/components/ComponentExtensions.h"

namespace game {

void PopupLoadBattle::Open() {
    Popup::Open();
    engine::Ref<PopupLoadBattle> self(this);
    ComponentExtensions::invokeDelayed(this, kShowSeconds, [self] {
        PopupLoadBattle* popup = self.get();
        if (!popup || popup->isClosing()) return;
        // Taken out first: a reopening in the callback brings its own.
        auto run = std::move(popup->callback);
        popup->callback = nullptr;
        popup->Close(std::move(run));
    });
}

}  // namespace game
