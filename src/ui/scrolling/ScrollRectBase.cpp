/*
 * Adds paging and animated jumps to the scroll view's own dragging. With UseWhole on, the release
 * of a drag picks currentPage in choosePage, UpdateScrollEndPos turns it into the target
 * scrollendpos, and settlePage, run by update(), closes in on it until _sendfinish stops it.
 * SetPage enters the same path without a drag, so SetWhole has to come first. Goto works apart
 * from the pages, on the anchored position of the content.
 */
#include "src/ui/scrolling/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace game {

void ScrollRectBase::awake() {
    engine::ScrollRect::awake();
    // Listeners added before awake() are dropped here. The one added next feeds scrollpercent, on
    // which GetPage depends.
    onValueChanged.removeAllListeners();
    onValueChanged.addListener([this](engine::Vector2 position) {
        scrollpercent = position.x;
        if (ValueChanged) ValueChanged(position);
    });
}

void ScrollRectBase::SetWhole(engine::RectTransform* cellMatch, int count) {
    UseWhole = true;
    Whole_PerOne = cellMatch ? (horizontal() ? cellMatch->size().x : cellMatch->size().y) : 0.0f;
    Whole_Count = count;
    AllWidth = Whole_PerOne * static_cast<float>(count - 1);
    if (content()) content()->setSizeDelta({AllWidth, 0});
}

void ScrollRectBase::SetPage(int page, bool animate, std::function<void()> onFinish) {
    // Kept after it has run, so it runs again whenever a later drag settles on a page, until
    // another SetPage replaces it.
    mPageAniFinish = std::move(onFinish);
    currentPage = page;
    UpdateScrollEndPos();
    if (animate) {
        _sendfinish = false;
        bUpdateEnd = false;
    } else {
        if (horizontal()) setNormalizedPosition(scrollendpos, 0);
        if (vertical()) setNormalizedPosition(scrollendpos, 1);
    }
}

// With 5 pages of 300, AllWidth is 300 * 4 = 1200, and page 2 ends at 600 / 1200 = 0.5.
void ScrollRectBase::UpdateScrollEndPos() { scrollendpos = AllWidth > 0 ? Whole_PerOne * static_cast<float>(currentPage) / AllWidth : 0.0f; }

// Cuts the scroll range into Whole_Count equal parts: with 5 pages, 0.5 gives 2.5 and so page 2,
// while 1.0 gives 5 and is held to 4.
int ScrollRectBase::GetPage() const {
    const int page = static_cast<int>(scrollpercent * static_cast<float>(Whole_Count));
    return std::clamp(page, 0, std::max(Whole_Count - 1, 0));
}

// Returns currentindex when no unlocked page lies that way. Without locks the result may leave the
// page range, so choosePage clamps it.
int ScrollRectBase::GetNextUnlock(int currentindex, bool left) const {
    const int step = left ? -1 : 1;
    if (mLocks.empty()) return currentindex + step;
    for (int i = currentindex + step; i >= 0 && i < static_cast<int>(mLocks.size()); i += step)
        if (!mLocks[static_cast<std::size_t>(i)]) return i;
    return currentindex;
}

void ScrollRectBase::Goto(float value, bool playanimation) {
    engine::RectTransform* c = content();
    if (!c) return;
    const int axis = scrollAxis();
    if (!playanimation) {
        engine::Vector2 p = c->anchoredPosition();
        (axis == 0 ? p.x : p.y) = value;
        setContentAnchoredPosition(p);
        mGotoTemp = value;
        return;
    }
    mGotoTemp = axis == 0 ? c->anchoredPosition().x : c->anchoredPosition().y;
    mGotoValue = value;
    bGotoStart = true;
}

void ScrollRectBase::setUseDrag(bool value) {
    _usegrag = value;
    // Ends a drag cut short by the switch, since settlePage waits as long as _dragging is set.
    if (!value) _dragging = false;
}

void ScrollRectBase::setBDragging(bool value) {
    _dragging = value;
    if (value) _sendfinish = false;
}

void ScrollRectBase::onBeginDrag(engine::PointerEventData& eventData) {
    if (!handlesDrag()) return;
    engine::ScrollRect::onBeginDrag(eventData);
    if (UseWhole) {
        _dragging = true;
        _sendfinish = false;
    }
    if (BeginDrag) BeginDrag(eventData);
}

void ScrollRectBase::onDrag(engine::PointerEventData& eventData) {
    if (!handlesDrag()) return;
    engine::ScrollRect::onDrag(eventData);
    // Keeps just the latest movement, so a drag that slows down before release does not count as a
    // flick.
    if (UseWhole) speed = eventData.delta.x;
    if (Drag) Drag(eventData);
}

void ScrollRectBase::onEndDrag(engine::PointerEventData& eventData) {
    if (!handlesDrag()) return;
    engine::ScrollRect::onEndDrag(eventData);
    // Runs before EndDrag, whose handler therefore finds the new currentPage.
    if (UseWhole) choosePage();
    if (EndDrag) EndDrag(eventData);
}

void ScrollRectBase::onPointerClick(engine::PointerEventData&) {
    if (OnClick) OnClick();
}

void ScrollRectBase::choosePage() {
    if (std::fabs(speed) >= SpeedCritical) {
        // A pointer moving right goes to the previous page.
        currentPage = std::clamp(GetNextUnlock(currentPage, speed > 0), 0, std::max(Whole_Count - 1, 0));
    } else {
        const int p = GetPage();
        // On a locked page currentPage stays as it was, and the view settles back to it.
        if (mLocks.empty())
            currentPage = p;
        else if (p < static_cast<int>(mLocks.size()) && !mLocks[static_cast<std::size_t>(p)])
            currentPage = p;
    }
    speed = 0;
    _dragging = false;
    bUpdateEnd = false;
    UpdateScrollEndPos();
    if (EndDragItem) EndDragItem(currentPage);
}

void ScrollRectBase::update() {
    if (UseWhole) settlePage();
    stepGoto();
}

void ScrollRectBase::settlePage() {
    if (_dragging || _sendfinish) return;
    // Covers a share of the remaining way, about 0.12 in a frame of 1/60 second. The clamp keeps a
    // frame longer than 1/7 second from overshooting.
    const float fraction = std::clamp(engine::Time::deltaTime() * 7.0f, 0.0f, 1.0f);
    const engine::Vector2 sizeDelta = content() ? content()->sizeDelta() : engine::Vector2{};
    for (int axis : {0, 1}) {
        if (axis == 0 ? !horizontal() : !vertical()) continue;
        const float now = axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition();
        const float next = now + (scrollendpos - now) * fraction;
        const float extent = axis == 0 ? sizeDelta.x : sizeDelta.y;
        if (std::fabs(scrollendpos - next) * extent < 2) {
            setNormalizedPosition(scrollendpos, axis);
            bUpdateEnd = true;
        } else {
            setNormalizedPosition(next, axis);
        }
    }
    if (bUpdateEnd) {
        _sendfinish = true;
        if (mPageAniFinish) mPageAniFinish();
    }
}

void ScrollRectBase::stepGoto() {
    engine::RectTransform* c = content();
    if (!bGotoStart || !c) return;
    // Tests the distance left by the previous step, so one more step of a fifth follows: stopping
    // at 2.5 units off leaves the content 2 units off.
    if (std::fabs(mGotoTemp - mGotoValue) < 3) bGotoStart = false;
    const int axis = scrollAxis();
    engine::Vector2 p = c->anchoredPosition();
    float& along = axis == 0 ? p.x : p.y;
    along += (mGotoValue - along) * 0.2f;
    mGotoTemp = along;
    setContentAnchoredPosition(p);
}

}  // namespace game
