/*
 * Switches a page's object on and off, with hiding delayed through a routine that show() can
 * cancel.
 */
#include "src/lobby/shell/LobbyPageView.h"

#include "engine/core/GameObject.h"

namespace game {

void LobbyPageView::show() {
    // Without this, a page hidden with a 0.5 s delay and shown again 0.2 s later would vanish 0.3
    // s after that.
    stopAllRoutines();
    gameObject()->setActive(true);
}

engine::Routine LobbyPageView::init(int pageIndex, UnlockChecker stageToUnlockGetter) {
    return initPage(this, pageIndex, std::move(stageToUnlockGetter));
}

void LobbyPageView::hide(float delay) {
    // A page already inactive, itself or through a parent, starts no routine.
    if (!gameObject()->activeInHierarchy()) return;
    startRoutine(hideAfter(this, delay));
}

engine::Routine LobbyPageView::initPage(LobbyPageView* self, int pageIndex, UnlockChecker checker) {
    self->pageIndex_ = pageIndex;
    self->pageUnlockedChecker = std::move(checker);
    co_await engine::nextFrame();
    self->gameObject()->setActive(false);
}

engine::Routine LobbyPageView::hideAfter(LobbyPageView* self, float delay) {
    co_await engine::seconds(delay);
    self->gameObject()->setActive(false);
}

}  // namespace game
