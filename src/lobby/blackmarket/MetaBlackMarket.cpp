/*
 * Drives the lobby button from the market's opening state. Each check stops the running countdown
 * and either hides the button or starts a new countdown from the helper's remaining seconds. The
 * routine counts on its own from there, and a return from pause makes a fresh check that reads the
 * time again.
 */
#include "src/lobby/blackmarket/MetaBlackMarket.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaBlackMarket::onApplicationPause(bool paused) {
    if (paused) return;
    // The check is deferred, so the callback holds a Ref and tests it in case this object has gone
    // by then.
    engine::Ref<MetaBlackMarket> self(this);
    CommonUtils::scheduledCallback(0, [self] {
        if (MetaBlackMarket* meta = self.get()) meta->refreshShowUp();
    });
}

void MetaBlackMarket::refreshShowUp() {
    const bool open = BlackMarketHelper::checkShowUp();
    // Stopped on both paths: an old countdown would otherwise write its own time beside the new
    // one, or go on while the button is hidden.
    stopAllRoutines();
    if (!open) {
        if (buttonBlackMarket) buttonBlackMarket->setActive(false);
        return;
    }
    startRoutine(coroutineShowUpBlackMarket(this, BlackMarketHelper::getSecondsLeftOpen()));
}

engine::Routine MetaBlackMarket::coroutineShowUpBlackMarket(MetaBlackMarket* self, std::int64_t left) {
    if (self->buttonBlackMarket) self->buttonBlackMarket->setActive(true);
    // Zero is shown for a second too: a start of 2 shows 2, 1 and 0, and the button hides after
    // three waits.
    while (left >= 0) {
        if (self->textTimeLeft)
            self->textTimeLeft->setText(CommonUtils::FormatString(engine::Texts::get("blackMarket.openFor"), CommonUtils::formatTimer(left)));
        co_await engine::seconds(1);
        --left;
    }
    if (self->buttonBlackMarket) self->buttonBlackMarket->setActive(false);
}

void MetaBlackMarket::onClick() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupBlackMarket();
}

}  // namespace game
