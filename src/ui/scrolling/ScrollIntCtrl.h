/*
 * Init builds the row, and from then on the normalized scroll position drives the picture:
 * UpdateSize derives the item scales and mCurrentIndex from it. A drag calls UpdateSize as it
 * moves; its release sets canUpdateUI, which lets update() watch the speed until snapCheck centres
 * the current item and clears the flag. GotoInt reaches an item without a drag. awake() has to run
 * before Init, which needs offsetx; SetScale and the callbacks belong before Init too, since it
 * copies the scales and reports the first items.
 */
#pragma once
// A horizontal carousel on the paged scroll view: a row of items made once from a template, each scaled by
// its distance from the centre (the centred one largest and drawn on top); a slowing fling snaps the
// nearest item into the centre with a short bump. T is the component of the item template. The content is
// placed by its anchored position, so it sits at the view's left edge at position 0 whatever the view's pivot.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/scrolling/ScrollRectBase.h"

namespace game {

// The place and last size of one item. UpdateOne sets one and transform together, which is why
// UpdateSize tests only one before it uses transform.
template <class T>
struct ScrollData {
    float maxScale = 1.5f;
    float minScale = 1;
    T* one = nullptr;
    engine::RectTransform* transform = nullptr;
    int index = 0;
    float normalize = 0;
    float normalize_range = 0;
    // Distance from the centre in item spacings, held to 0 ... 1, and not the scale itself: 0 in
    // the centre, 1 from one spacing away.
    float scale = 0;
    float scalex = 0;
};

template <class T>
class ScrollIntCtrl : public ScrollRectBase {
public:
    static constexpr float kSnapSpeedChange = 50;
    static constexpr float kBump = 10;
    static constexpr float kBumpSeconds = 0.2f;
    static constexpr float kGotoSeconds = 0.5f;

    engine::Transform* mScrollChild = nullptr;
    float Speed = 3;
    std::function<void(int, T*)> OnUpdateOne;
    std::function<void(int, T*)> OnUpdateSize;
    std::function<void(int, T*)> OnScrollEnd;
    std::function<void()> OnBeginDragEvent;
    float maxScale = 1.5f;
    float minScale = 1;
    bool bInit = false;
    int itemCount = 40;
    float allWidth = 0;
    float itemWidth = 0;
    float offsetx = 0;
    float lastscrollpos = 0;
    float lastspeed = 0;
    int mCurrentIndex = 0;
    std::vector<ScrollData<T>> mList;
    engine::Sequence seq;
    int mGotoIntIndex = 0;
    bool canUpdateUI = false;

    void SetScale(float min, float max) {
        minScale = min;
        maxScale = max;
    }

    void awake() override {
        ScrollRectBase::awake();
        offsetx = gameObject()->rectTransform()->size().x / 2;
        BeginDrag = [this](engine::PointerEventData&) {
            if (OnBeginDragEvent) OnBeginDragEvent();
            canUpdateUI = false;
        };
        Drag = [this](engine::PointerEventData&) { UpdateSize(); };
        EndDrag = [this](engine::PointerEventData&) {
            canUpdateUI = true;
            setVelocity(velocity() * Speed);
        };
    }

    void Init(const engine::TemplateBuilder& templ, int maxCount) {
        if (bInit || maxCount < 1) return;
        bInit = true;
        setHorizontalNormalizedPosition(0);
        stopMovement();
        // Lies outside the 0 ... 1 that UpdateSize stores, so the call at the end of Init does its
        // pass even at position 0.
        lastscrollpos = -1;
        lastspeed = 0;
        mCurrentIndex = 0;
        mList.clear();
        // All copies are made before any is placed, because the spacing comes from the width of
        // the first.
        std::vector<T*> copies;
        for (int i = 0; i < maxCount; ++i) {
            engine::GameObject* copy = engine::Object::instantiate(templ, mScrollChild);
            copies.push_back(copy ? copy->getComponent<T>() : nullptr);
            if (i == 0 && copy) itemWidth = copy->rectTransform()->size().x;
        }
        itemCount = maxCount;
        allWidth = itemWidth * static_cast<float>(maxCount - 1);
        // Half a view of margin on each side lets the end items reach the centre. With a view 300
        // wide and 5 items of 100, offsetx is 150, allWidth 400 and the size 700. Item 2 lies at
        // 350; position 0.5 shifts the content by 200, which brings it to 150, the middle of the
        // view.
        if (engine::RectTransform* c = content()) c->setSizeDelta({allWidth + 2 * offsetx, c->sizeDelta().y});
        for (int i = 0; i < maxCount; ++i) {
            ScrollData<T> data;
            data.index = i;
            data.maxScale = maxScale;
            data.minScale = minScale;
            mList.push_back(data);
            UpdateOne(i, copies[static_cast<std::size_t>(i)]);
            // mList holds only items 0 ... i at this moment, so getItem of a later index gives
            // null inside the callback.
            if (OnUpdateOne) OnUpdateOne(i, copies[static_cast<std::size_t>(i)]);
        }
        UpdateSize();
        reportScrollEnd(mCurrentIndex);
    }

    void UpdateOne(int i, T* one) {
        if (i < 0 || i >= static_cast<int>(mList.size())) return;
        ScrollData<T>& data = mList[static_cast<std::size_t>(i)];
        data.one = one;
        data.transform = one ? one->gameObject()->rectTransform() : nullptr;
        if (data.transform) data.transform->setAnchoredPosition({offsetx + itemWidth * static_cast<float>(i), 0});
        // One item, or items without width, have no spacing to divide by.
        if (itemCount > 1 && allWidth > 0) {
            data.normalize = static_cast<float>(i) / static_cast<float>(itemCount - 1);
            data.normalize_range = itemWidth / allWidth;
        } else {
            data.normalize = 0;
            data.normalize_range = 0;
        }
    }

    T* getItem(int index) const { return valid(index) ? mList[static_cast<std::size_t>(index)].one : nullptr; }
    int getCurrentIndex() const { return mCurrentIndex; }

    void UpdateSize() {
        const float position = horizontalNormalizedPosition();
        if (position == lastscrollpos) return;
        lastscrollpos = std::clamp(position, 0.0f, 1.0f);
        int best = -1;
        float bestScale = 0;
        for (ScrollData<T>& data : mList) {
            if (!data.one) {
                data.scalex = 0;
                continue;
            }
            // With 5 items normalize_range is 0.25. At position 0.3, item 1 (0.25) has d = 0.2 and
            // scale 1.5 - 0.2 * 0.5 = 1.4, item 2 (0.5) has d = 0.8 and scale 1.1, and the others
            // stay at 1.
            const float d = data.normalize_range > 0 ? std::clamp(std::fabs(data.normalize - lastscrollpos) / data.normalize_range, 0.0f, 1.0f) : 0.0f;
            data.scale = d;
            const float scalex = data.maxScale - d * (data.maxScale - data.minScale);
            if (scalex != data.scalex) data.transform->setLocalScale({scalex, scalex, scalex});
            data.scalex = scalex;
            // The strict comparison leaves a tie to the lower index: halfway between items 1 and 2
            // both have scale 1.25, and item 1 stays current.
            if (scalex > bestScale) {
                bestScale = scalex;
                best = data.index;
            }
        }
        if (best >= 0) mCurrentIndex = best;
        if (T* current = getItem(mCurrentIndex)) {
            current->gameObject()->transform()->setAsLastSibling();
            if (OnUpdateSize) OnUpdateSize(mCurrentIndex, current);
        }
    }

    void UpdateScroll() {
        UpdateSize();
        snapCheck();
    }

    void GotoInt(int index, bool playanimation) {
        if (!valid(index) || !content()) return;
        engine::RectTransform* c = content();
        if (!playanimation) {
            c->setAnchoredPosition({-normalizeOf(index) * allWidth, 0});
            mCurrentIndex = index;
            UpdateSize();
            reportScrollEnd(index);
            return;
        }
        mGotoIntIndex = index;
        const int from = mCurrentIndex;
        const float fromX = -normalizeOf(from) * allWidth;
        const float toX = -normalizeOf(index) * allWidth;
        // The run starts at the exact centre of the current item, so content standing off-centre
        // is first put there.
        c->setAnchoredPosition({fromX, c->anchoredPosition().y});
        engine::Tweens::doAnchorPosX(c, toX, kGotoSeconds)
            .setEase(engine::Ease::OutQuad)
            .setLink(gameObject())
            .onUpdate([this, c, from, index, fromX, toX] {
                lastscrollpos = -1;
                // Going to the item already current gives equal ends, and the share would divide
                // by zero.
                if (toX != fromX) {
                    const float share = std::fabs((c->anchoredPosition().x - fromX) / (toX - fromX));
                    setHorizontalNormalizedPosition(normalizeOf(from) + share * (normalizeOf(index) - normalizeOf(from)));
                }
                UpdateSize();
            })
            .onComplete([this] {
                mCurrentIndex = mGotoIntIndex;
                reportScrollEnd(mCurrentIndex);
            });
    }

    // Stops only the bump of a snap. A running GotoInt tween goes on, and bInit stays set, so a
    // later Init still returns at once.
    void DeInit() { seq.kill(); }

    void UpdateScrollEndPos() override {
        ScrollRectBase::UpdateScrollEndPos();
        UpdateSize();
    }

    void update() override {
        ScrollRectBase::update();
        if (!canUpdateUI) return;
        UpdateSize();
        snapCheck();
        lastspeed = velocity().x;
    }

private:
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(mList.size()); }
    float normalizeOf(int index) const { return valid(index) ? mList[static_cast<std::size_t>(index)].normalize : 0.0f; }
    void reportScrollEnd(int index) {
        if (OnScrollEnd && valid(index)) OnScrollEnd(index, getItem(index));
    }

    void snapCheck() {
        // Tests the change of speed since the last frame, not the speed: from 600 to 540 the fling
        // runs on, from 400 to 360 it snaps. update() therefore stores lastspeed after this check,
        // and calls UpdateSize before it so that mCurrentIndex is the nearest item.
        if (std::fabs(velocity().x - lastspeed) >= kSnapSpeedChange || !valid(mCurrentIndex) || !mScrollChild) return;
        const float before = horizontalNormalizedPosition();
        setHorizontalNormalizedPosition(normalizeOf(mCurrentIndex));
        const float jump = (horizontalNormalizedPosition() - before) * allWidth;
        engine::Vector3 local = mScrollChild->localPosition();
        // The scroll position has changed at once, so the visible slide is played on mScrollChild.
        // With allWidth 400, a snap from 0.3 to 0.25 gives jump -20: the child starts at -20,
        // overshoots to 10 and ends at 0.
        mScrollChild->setLocalPosition({jump, local.y, local.z});
        canUpdateUI = false;
        auto follow = [this] { UpdateSize(); };
        seq.kill();
        seq = engine::Tweens::sequence()
                  .append(engine::Tweens::doLocalMoveX(mScrollChild, jump > 0 ? -kBump : kBump, kBumpSeconds).onUpdate(follow))
                  .append(engine::Tweens::doLocalMoveX(mScrollChild, 0, kBumpSeconds).onUpdate(follow))
                  .setLink(gameObject());
        reportScrollEnd(mCurrentIndex);
    }
};

}  // namespace game
