/*
 * Wraps a popup and its callback into one function that the queue can run later, or that runs at
 * once when there is no queue.
 */
#include "src/board/map/TileEventOpener.h"

#include <memory>
#include <string>

#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void TileEventOpener::queue(std::string_view popupClass, std::function<void()> callback) {
    // Shared so that exactly one of the two paths below runs it, once.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    auto finish = [pending] {
        // The callback is moved out and the slot cleared before it runs, so a second finish, even
        // one made from inside the callback, finds nothing to call.
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
    auto open = [name = std::string(popupClass), finish]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Popup* popup = canvas ? canvas->showPopupNamed(name) : nullptr;
        if (!popup) {
            finish();
            return nullptr;
        }
        popup->setPopupListener([finish](PopupAction action) {
            if (action == PopupAction::Closed) finish();
        });
        return popup;
    };
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
        queue->addPopupToQueue(std::move(open), false);
    else
        open();
}

}  // namespace game
