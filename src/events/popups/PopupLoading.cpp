/*
 * Opens the loading window with its text; callers get null when no window could be shown.
 */
#include "src/events/popups/PopupLoading.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupLoading* CanvasGlobal::showPopupLoading(const std::string& loadingText) {
    PopupLoading* popup = showPopup<PopupLoading>();
    if (popup) popup->setText(loadingText);
    return popup;
}

}  // namespace game
