/*
 * Holds the banner's tweens while gameplay is paused. The popup listens for pause events only
 * while enabled; a pause moves the running tweens into paused_, and a resume plays just those and
 * empties the list.
 */
#include "src/events/battles/PopupBossAppear.h"

#include "src/core/events/EventManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupBossAppear::setData(const std::string& title) {
    if (engine::Text* text = textTitle.get()) text->setText(title);
}

void PopupBossAppear::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<OnGameplayPauseEvent>(this);
}

void PopupBossAppear::onDisable() {
    EventManager::RemoveListener<OnGameplayPauseEvent>(this);
    // Forgotten here because no resume event arrives while disabled; a later one must not restart
    // tweens of an earlier showing.
    paused_.clear();
    Popup::onDisable();
}

void PopupBossAppear::OnEvent(OnGameplayPauseEvent e) {
    if (e.isPause)
        pauseTweens();
    else
        playTweens();
}

void PopupBossAppear::pauseTweens() {
    for (const engine::Ref<engine::TweenAnimation>& ref : listTween) {
        engine::TweenAnimation* tween = ref.get();
        if (!tween || !tween->isPlaying()) continue;
        tween->pause();
        paused_.push_back(ref);
    }
}

void PopupBossAppear::playTweens() {
    for (const engine::Ref<engine::TweenAnimation>& ref : paused_)
        if (engine::TweenAnimation* tween = ref.get()) tween->play();
    // Emptied so that a second resume without a pause in between plays nothing.
    paused_.clear();
}

PopupBossAppear* CanvasGlobal::showPopupBossAppear(const std::string& title) {
    PopupBossAppear* popup = showPopup<PopupBossAppear>();
    if (popup) popup->setData(title);
    return popup;
}

}  // namespace game
