/*
 * Waits half a second after start, then asks the global canvas to show the named window; an empty
 * name starts nothing.
 */
#include "src/scenes/demos/ShopPageViewer.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ShopPageViewer::start() {
    if (!window.empty()) startRoutine(openLater(this));
}

engine::Routine ShopPageViewer::openLater(ShopPageViewer* self) {
    co_await engine::seconds(kOpenDelaySeconds);
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupNamed(self->window);
}

}  // namespace game
