/*
 * Keeps the achievement badge count current: it is taken once initialization completes and again
 * whenever the popup opened from here closes.
 */
#include "src/lobby/entrances/MetaAchievement.h"

#include "src/lobby/quests/PopupAchievement.h"
#include "src/core/services/StartupState.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaAchievement::start() {
    // The callback may run after this entrance is gone, so it holds a Ref and checks it instead of
    // using this.
    engine::Ref<MetaAchievement> self(this);
    auto count = [self] {
        if (MetaAchievement* meta = self.get()) meta->countNotification();
    };
    if (StartupState* init = StartupState::instance()) init->waitForInitializationComplete(count);
}

void MetaAchievement::onClick() {
    CanvasGlobal* global = CanvasGlobal::instance();
    Popup* popup = global ? global->showPopupAchievement() : nullptr;
    // Without a canvas or popup there is no close to wait for.
    if (!popup) return;
    engine::Ref<MetaAchievement> self(this);
    popup->setOnClosedListener([self] {
        if (MetaAchievement* meta = self.get()) meta->countNotification();
    });
}

void MetaAchievement::countNotification() { notificationCount = PopupAchievement::countReady(); }

}  // namespace game
