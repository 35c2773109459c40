#include "src/events/popups/PopupIngameToast.h"

#include "src/core/components/ComponentExtensions.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupIngameToast::Open() {
    Popup::Open();
    closeAfterShow();
}

void PopupIngameToast::setData(const std::string& message) {
    if (engine::Text* content = textContent.get()) content->setText(message);
    // Opened again while up (the factory hands back the same window), the new message gets its full time.
    if (!isClosing() && gameObject()->activeInHierarchy()) closeAfterShow();
}

void PopupIngameToast::closeAfterShow() {
    stopRoutine(timer_);
    engine::Ref<PopupIngameToast> self(this);
    timer_ = ComponentExtensions::invokeDelayed(this, kShowSeconds, [self] {
        if (PopupIngameToast* popup = self.get(); popup && !popup->isClosing()) popup->Close();
    });
}

void CanvasGlobal::showPopupIngameToast(const std::string& message) {
    if (PopupIngameToast* popup = showPopup<PopupIngameToast>()) popup->setData(message);
}

}  // namespace game
