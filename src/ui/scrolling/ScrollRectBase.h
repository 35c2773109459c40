#pragma once
// The toolkit's scroll view with gates that switch dragging off, whole pages with locked pages skipped by
// flicks and refused by slow drags, a settle onto the chosen page, and an animated jump of the content.
// Drag, click and value events reach the owner as plain actions.
#include <functional>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollRectBase : public engine::ScrollRect, public engine::IPointerClickHandler {
public:
    using DragAction = std::function<void(engine::PointerEventData&)>;

    DragAction BeginDrag, Drag, EndDrag;
    std::function<void()> OnClick;
    std::function<void(int)> EndDragItem;
    std::function<void(engine::Vector2)> ValueChanged;
    float scrollpercent = 0;
    bool UseWhole = false;
    bool DragDisableForce = false;
    bool bUseScrollEvent = true;
    // Pointer movement per drag event, in pixels, from which a drag counts as a flick.
    float SpeedCritical = 20;
    float Whole_PerOne = 0;
    int Whole_Count = 0;
    float AllWidth = 0;
    bool bUpdateEnd = false;
    float speed = 0;
    int currentPage = 0;
    float scrollendpos = 0;
    std::function<void()> mPageAniFinish;
    std::vector<bool> mLocks;
    bool bGotoStart = false;
    float mGotoValue = 0;
    float mGotoTemp = 0;

    void SetWhole(engine::RectTransform* cellMatch, int count);
    void SetPage(int page, bool animate, std::function<void()> onFinish);
    // With fewer than two pages every page ends at position 0.
    virtual void UpdateScrollEndPos();
    int GetPage() const;
    int GetNextUnlock(int currentindex, bool left) const;
    void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
    void Goto(float value, bool playanimation);
    void RemoveAllListeners() { onValueChanged.removeAllListeners(); }

    bool UseDrag() const { return _usegrag && !DragDisableForce; }
    void setUseDrag(bool value);
    bool bDragging() const { return _dragging; }
    void setBDragging(bool value);
    bool bSendFinish() const { return _sendfinish; }
    void setBSendFinish(bool value) { _sendfinish = value; }

    void awake() override;
    void update() override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;
    void onPointerClick(engine::PointerEventData& eventData) override;

private:
    bool _usegrag = true;
    bool _dragging = false;
    bool _sendfinish = false;

    bool handlesDrag() const { return bUseScrollEvent && !DragDisableForce && _usegrag; }
    void choosePage();
    void settlePage();
    void stepGoto();
    int scrollAxis() const { return horizontal() ? 0 : 1; }
};

}  // namespace game
