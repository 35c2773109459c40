/*
 * Sizes, places and animates one page button, reading slot width and bar mode from the panel at
 * each call instead of storing them. init() must come first, since it sets the rectTransform that
 * widths and moves depend on and the checker that taps ask. focus() and unfocus() switch the look,
 * while reAlignOnMainPageChanged() makes room for a two-slot button elsewhere on the bar.
 */
#include "src/lobby/shell/LobbyPageScrollbarItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/shell/LobbyMainPanel.h"

namespace game {

// Without a panel the design width is split evenly, 1080 / 5 = 216 units a slot.
float LobbyPageScrollbarItem::slotWidth() {
    const LobbyMainPanel* panel = LobbyMainPanel::instance();
    return panel ? panel->pageButtonWidth() : LobbyMainPanel::DESIGN_WIDTH / 5;
}

bool LobbyPageScrollbarItem::extended() {
    const LobbyMainPanel* panel = LobbyMainPanel::instance();
    return panel && panel->extendScrollbarMainPage;
}

// The checker must be callable when iconLocked is set, as it is asked at once.
void LobbyPageScrollbarItem::init(int page, std::function<bool(int)> checker, std::function<void(int)> guide) {
    pageIndex = page;
    pageUnlockedChecker = std::move(checker);
    callbackGuideWhileLocked = std::move(guide);
    rectTransform = gameObject()->rectTransform();
    // Decided once: the lobby is built afresh after every run.
    if (iconLocked) iconLocked->setActive(!pageUnlockedChecker(pageIndex));
    // Needs rectTransform, so it follows the lookup above; without it the width would stay unset.
    unfocus();
    engine::Ref<LobbyPageScrollbarItem> self(this);
    // The position waits for a delayed call because it depends on the panel's current page. The
    // Ref covers a button destroyed in the meantime, and duration 0 places it without a tween.
    engine::Tweens::delayedCall(0, [self] {
        LobbyPageScrollbarItem* item = self.get();
        const LobbyMainPanel* panel = LobbyMainPanel::instance();
        if (item && panel) item->alignToMainPage(panel->currentPageIndex(), 0);
    });
}

// The lock is asked at each tap, not when the listener is added, and a button without a checker
// counts as open.
void LobbyPageScrollbarItem::AddButtonClick(std::function<void(int)> onClick) {
    if (!buttonClick) return;
    engine::Ref<LobbyPageScrollbarItem> self(this);
    buttonClick->onClick.addListener([self, onClick] {
        LobbyPageScrollbarItem* item = self.get();
        if (!item) return;
        if (item->pageUnlockedChecker && !item->pageUnlockedChecker(item->pageIndex)) {
            if (item->callbackGuideWhileLocked) item->callbackGuideWhileLocked(item->pageIndex);
        } else if (onClick) {
            onClick(item->pageIndex);
        }
    });
}

void LobbyPageScrollbarItem::focus() {
    const float w = slotWidth();
    if (rectTransform) rectTransform->setSizeDelta({extended() ? 2 * w : w, rectTransform->sizeDelta().y});
    // A two-slot button has its centre one whole slot past its left edge, a one-slot button half a
    // slot.
    moveToSlot(static_cast<float>(pageIndex) + (extended() ? 1.0f : 0.5f), kTweenTime);
    if (animator) animator->setBool(kActiveParameter, true);
    if (fx) fx->setActive(true);
    if (scaler) engine::Tweens::doScale(scaler, kFocusedScale, kTweenTime).setLink(gameObject());
    if (textPageLabel) engine::Tweens::doColor(textPageLabel, focusLabelColor, kTweenTime).setLink(gameObject());
}

void LobbyPageScrollbarItem::unfocus() {
    if (rectTransform) rectTransform->setSizeDelta({slotWidth(), rectTransform->sizeDelta().y});
    if (animator) animator->setBool(kActiveParameter, false);
    if (fx) fx->setActive(false);
    if (scaler) engine::Tweens::doScale(scaler, 1.0f, kTweenTime).setLink(gameObject());
    if (textPageLabel) engine::Tweens::doColor(textPageLabel, unfocusLabelColor, kTweenTime).setLink(gameObject());
}

void LobbyPageScrollbarItem::reAlignOnMainPageChanged(int mainPage) {
    if (extended()) alignToMainPage(mainPage, kTweenTime);
}

void LobbyPageScrollbarItem::moveToSlot(float slot, float duration) {
    if (!rectTransform) return;
    // With slots of 180, slot 4.5 gives 4.5 * 180 - 540 = 270, right of the centre.
    const float x = slotWidth() * slot - LobbyMainPanel::DESIGN_WIDTH / 2;
    if (duration != 0) {
        engine::Tweens::doAnchorPosX(rectTransform, x, duration).setLink(gameObject());
    } else {
        rectTransform->setAnchoredPosition({x, rectTransform->anchoredPosition().y});
    }
}

// With the extended bar, buttons right of the main page move one slot on, as that page covers two.
// With page 2 in front, page 1 stays centred at 1.5 and page 3 goes to 4.5 instead of 3.5. The
// main page itself gets the plain half-slot centre here; its two-slot centre comes from focus().
void LobbyPageScrollbarItem::alignToMainPage(int mainPage, float duration) {
    const bool shifted = extended() && mainPage < pageIndex;
    moveToSlot(static_cast<float>(pageIndex) + (shifted ? 1.5f : 0.5f), duration);
}

}  // namespace game
