/*
 * Connects the shared counter to the coin event, the flying coin icons and the tap that queues the
 * coin popup. The event is heard only while the counter is enabled, on top of what the base does.
 */
#include "src/battle/hud/UiIngameCoin.h"

#include "engine/core/GameObject.h"
#include "src/core/events/EventRegister.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void UiIngameCoin::onEnable() {
    UiIngameCounter<UiIngameCoin>::onEnable();
    EventRegister::StartEventListener<UpdateUiIngameCoinEvent>(this);
}

void UiIngameCoin::onDisable() {
    UiIngameCounter<UiIngameCoin>::onDisable();
    EventRegister::StopEventListener<UpdateUiIngameCoinEvent>(this);
}

void UiIngameCoin::showEffectGetCoinVisually() {
    // Without a pool the icons start from the counter itself.
    const engine::Vector3 from = poolerIct ? poolerIct->transform()->position() : transform()->position();
    flyIcons(from, nullptr, nullptr);
}

void UiIngameCoin::showEffectGetCoinVisually(engine::Vector3 startPos, const TransitionOption* transitionOption,
                                             std::function<void()> onComplete) {
    flyIcons(startPos, transitionOption, std::move(onComplete));
}

void UiIngameCoin::onClick() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    // A tap without a queue does nothing; the popup is not opened directly.
    if (!queue) return;
    queue->addPopupToQueue([]() -> Popup* {
        // The canvas is looked up when the queue opens the popup, not at the tap, as it may have
        // changed by then.
        CanvasGlobal* global = CanvasGlobal::instance();
        return global ? global->showPopupGetIngameCoin() : nullptr;
    }, false);
}

}  // namespace game
