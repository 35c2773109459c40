/*
 * Routes the battle menu click through the in-game popup queue, and the settings button straight
 * to the global canvas.
 */
#include "src/ui/popups/CanvasLocalBattle.h"

#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void CanvasLocalBattle::awake() {
    SingletonBehaviour<CanvasLocalBattle>::awake();
    if (!canvas) canvas = getComponent<engine::Canvas>();
}

void CanvasLocalBattle::onClickMenu() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) return;
    queue->addPopupToQueue(
        [] {
            // Looked up when the queue runs this, not at the click; with no canvas by then it
            // yields null.
            CanvasGlobal* global = CanvasGlobal::instance();
            return global ? global->showPopupSettingInGame() : nullptr;
        },
        true);
}

void UiButtonSetting::onClick() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupSetting();
}

}  // namespace game
