// The paged scroll view (pages, locks, flicks, settle, animated jumps), delayed enabling, the rating star,
// and the snapping carousel built on it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/ui/scrolling/RatingStar.h"
#include "src/ui/scrolling/ScrollIntCtrl.h"
#include "src/ui/scrolling/SetEnableDelay.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {
using namespace game;
using engine::GameObject;

// Drives the scroll widgets by direct calls and reads back pages, positions and scales. PagedTest
// has a five-page pager, moved by SetPage, Goto or a simulated flick; CarouselTest has a row of
// cards that grow near the centre and snap to it. In both, a scroll position runs from 0 at the
// first entry to 1 at the last, so entry i of n sits at i / (n - 1). Callbacks record the entry a
// move ended on, and animated moves need frames to be stepped before they report. Card is an empty
// behaviour used as the carousel's item type and as the target of the delayed enabling.
class Card : public engine::Behaviour {};

class PagedTest : public engine::testing::EngineFixture {
protected:
    // The view is inactive until its content is set, and SetWhole comes after activation. The
    // content's anchors stretch with the view, so its sizeDelta is only the excess over the view:
    // 5 pages * 1000 - 1000 = 4000, the width the tests expect.
    PagedTest() {
        GameObject* root = uikit::canvas();
        GameObject* view = uikit::box(root, "Pager", {540, 960}, {1000, 800});
        view->addComponent<engine::Image>();
        view->setActive(false);
        pager = view->addComponent<ScrollRectBase>();
        pager->setVertical(false);
        pager->setInertia(false);
        content = GameObject::createUi("Content", view->transform())->rectTransform();
        content->setAnchorMin({0, 0});
        content->setAnchorMax({1, 1});
        content->setPivot({0, 0.5f});
        content->setAnchoredPosition({0, 0});
        pager->setContent(content);
        view->setActive(true);
        pager->SetWhole(view->rectTransform(), 5);
        step();
    }
    // Calls the drag handlers directly, with the whole movement in one event. A positive movement
    // pulls the content right, towards earlier pages.
    void flick(float movement) {
        engine::PointerEventData data;
        pager->onBeginDrag(data);
        data.delta = {movement, 0};
        pager->onDrag(data);
        pager->onEndDrag(data);
    }
    ScrollRectBase* pager = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(PagedTest, WholePagesSpanTheContent) {
    EXPECT_FLOAT_EQ(pager->Whole_PerOne, 1000);
    EXPECT_FLOAT_EQ(pager->AllWidth, 4000);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 4000);
    pager->SetPage(2, false, {});
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), 0.5f, 1e-5f);
    step();  // the view reports its position after the frame's moves
    EXPECT_NEAR(pager->scrollpercent, 0.5f, 1e-5f);
    EXPECT_EQ(pager->GetPage(), 2);
}

TEST_F(PagedTest, FlicksTable) {
    struct Row {
        std::vector<bool> locks;
        int from;
        float movement;
        int page;
    };
    // A flick skips locked pages: from 2 moving right, page 1 is locked, so it lands on 0. With no
    // open page in that direction it stays, as at either end or in the last row, where the only
    // earlier page is locked. A movement of 20 still counts as a flick.
    const std::vector<Row> rows = {
        {{false, true, false, false, false}, 2, 25, 0},
        {{false, true, false, false, false}, 2, -25, 3},
        {{}, 0, 25, 0},
        {{}, 4, -25, 4},
        {{}, 2, 20, 1},
        {{true, false, false, false, false}, 1, 30, 1},
    };
    for (const Row& row : rows) {
        // Locks stay on the pager between rows, so each row sets its own; an empty list means no
        // page is locked.
        pager->SetLocks(row.locks);
        pager->SetPage(row.from, false, {});
        int reported = -1;
        pager->EndDragItem = [&](int page) { reported = page; };
        flick(row.movement);
        EXPECT_EQ(pager->currentPage, row.page) << "from " << row.from << " moving " << row.movement;
        EXPECT_EQ(reported, row.page);
    }
}

TEST_F(PagedTest, ASlowDragOverALockedPageStays) {
    pager->SetLocks({false, true, false, false, false});
    pager->SetPage(0, false, {});
    // A movement of 5 is too slow for a flick, so the position decides. 0.3 * 4 = 1.2 is nearest
    // to page 1, which is locked, so the pager returns to 0; below, 0.5 * 4 = 2 is an open page
    // and is taken.
    pager->setHorizontalNormalizedPosition(0.3f);
    step();
    flick(5);
    EXPECT_EQ(pager->currentPage, 0);
    pager->setHorizontalNormalizedPosition(0.5f);
    step();
    flick(5);
    EXPECT_EQ(pager->currentPage, 2);
}

TEST_F(PagedTest, NextUnlockTable) {
    pager->SetLocks({false, true, true, false});
    // True searches towards earlier pages and false towards later ones. From 3 going back, 2 and 1
    // are locked, so the answer is 0. If nothing open lies that way the starting page itself comes
    // back, and -1 is returned when there are no locks at all.
    EXPECT_EQ(pager->GetNextUnlock(3, true), 0);
    EXPECT_EQ(pager->GetNextUnlock(0, false), 3);
    EXPECT_EQ(pager->GetNextUnlock(0, true), 0);
    EXPECT_EQ(pager->GetNextUnlock(3, false), 3);
    pager->SetLocks({});
    EXPECT_EQ(pager->GetNextUnlock(0, true), -1);
}

TEST_F(PagedTest, AForcedOffDragDoesNothing) {
    // A forced-off drag must neither change the page nor call EndDragItem, even for a movement
    // well above the flick limit.
    pager->DragDisableForce = true;
    EXPECT_FALSE(pager->UseDrag());
    int ends = 0;
    pager->EndDragItem = [&](int) { ++ends; };
    pager->SetPage(2, false, {});
    flick(40);
    EXPECT_EQ(pager->currentPage, 2);
    EXPECT_EQ(ends, 0);
}

TEST_F(PagedTest, AnAnimatedPageSettlesAndFinishesOnce) {
    int finished = 0;
    pager->SetPage(3, true, [&] { ++finished; });
    step();
    EXPECT_GT(pager->horizontalNormalizedPosition(), 0);
    EXPECT_LT(pager->horizontalNormalizedPosition(), 0.75f);
    stepSeconds(2);
    EXPECT_FLOAT_EQ(pager->horizontalNormalizedPosition(), 0.75f);
    EXPECT_EQ(finished, 1);
    stepSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(PagedTest, OnePageHasNoEndToDivideBy) {
    // With one page, the usual page / (count - 1) would be 0 / 0, and a NaN position would spread
    // into the layout. The end position must be 0 instead, also after the animation has run.
    pager->SetWhole(pager->gameObject()->rectTransform(), 1);
    pager->SetPage(0, true, {});
    EXPECT_FLOAT_EQ(pager->scrollendpos, 0);
    stepSeconds(0.5);
    EXPECT_TRUE(std::isfinite(pager->horizontalNormalizedPosition()));
}

TEST_F(PagedTest, AnAnimatedGotoTakesAFifthAFrame) {
    // Paging is turned off so that the pager does not settle on a page, and movement is
    // unrestricted so that the content is not pulled back to its bounds while it travels to 100.
    pager->UseWhole = false;
    pager->setMovementType(engine::ScrollRect::MovementType::Unrestricted);
    pager->Goto(0, false);
    pager->Goto(100, true);
    // Each frame covers a fifth of what is left: 0 + 100 / 5 = 20, 20 + 80 / 5 = 36, 36 + 64 / 5 =
    // 48.8, 48.8 + 51.2 / 5 = 59.04.
    const float expected[] = {20, 36, 48.8f, 59.04f};
    for (float x : expected) {
        step();
        EXPECT_NEAR(content->anchoredPosition().x, x, 1e-3f);
    }
    // Four frames were spent above. The steps shrink without reaching 100 exactly, so the move has
    // to end itself near the target; the limit of 100 frames keeps a move that does not end from
    // hanging the test.
    int frames = 4;
    while (pager->bGotoStart && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_GT(content->anchoredPosition().x, 97);
    const float last = content->anchoredPosition().x;
    step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, last);
}

TEST_F(PagedTest, DelayedEnablingAndTheRatingStar) {
    GameObject* go = GameObject::create("Delayed");
    go->setActive(false);
    auto* target = go->addComponent<Card>();
    auto* delayed = go->addComponent<SetEnableDelay>();
    delayed->delay = 1.5f;
    delayed->listBehaviour.push_back(target);
    // onValidate switches off the listed behaviours, so the list must be filled first. They come
    // on 1.5 seconds after activation, between the checks at 1.4 and 1.6.
    delayed->onValidate();
    EXPECT_FALSE(target->enabled());
    go->setActive(true);
    stepSeconds(1.4);
    EXPECT_FALSE(target->enabled());
    stepSeconds(0.2);
    EXPECT_TRUE(target->enabled());

    auto* star = GameObject::create("Star")->addComponent<RatingStar>();
    star->negative = GameObject::create("empty");
    star->positive = GameObject::create("lit");
    star->setActive(true);
    EXPECT_TRUE(star->positive->activeSelf());
    EXPECT_FALSE(star->negative->activeSelf());
    // With this flag the empty star stays visible behind the lit one; without it, the two exclude
    // each other.
    star->keepNegativeOnActive = true;
    star->setActive(true);
    EXPECT_TRUE(star->negative->activeSelf());
    star->setActive(false);
    EXPECT_FALSE(star->positive->activeSelf());
    EXPECT_TRUE(star->negative->activeSelf());
}

class CarouselTest : public engine::testing::EngineFixture {
protected:
    ScrollIntCtrl<Card>* carousel(int count, float itemWidth = 200) {
        GameObject* root = uikit::canvas();
        GameObject* view = uikit::box(root, "Carousel", {540, 960}, {1000, 400});
        view->addComponent<engine::Image>();
        view->setActive(false);
        auto* c = view->addComponent<ScrollIntCtrl<Card>>();
        c->setVertical(false);
        engine::RectTransform* content = GameObject::createUi("Content", view->transform())->rectTransform();
        content->setAnchorMin({0, 0.5f});
        content->setAnchorMax({0, 0.5f});
        content->setPivot({0, 0.5f});
        content->setSizeDelta({1000, 400});
        content->setAnchoredPosition({0, 0});
        c->setContent(content);
        GameObject* child = GameObject::createUi("Row", content->transform());
        c->mScrollChild = child->transform();
        view->setActive(true);
        // Init itself reports item 0, so the listener has to be in place before it. Tests that
        // look at later moves clear the list first.
        c->OnScrollEnd = [this](int i, Card*) { ends.push_back(i); };
        c->Init(
            [itemWidth] {
                GameObject* item = GameObject::createUi("Item");
                item->rectTransform()->setSizeDelta({itemWidth, 100});
                item->addComponent<Card>();
                return item;
            },
            count);
        return c;
    }
    std::vector<int> ends;
};

TEST_F(CarouselTest, InitLaysOutTheRow) {
    auto* c = carousel(5);
    // Half the view's 1000 is left free before the first item's centre, so that it can sit in the
    // middle. The centres span (5 - 1) * 200 = 800, and the content is 1000 + 800 = 1800 wide.
    EXPECT_FLOAT_EQ(c->offsetx, 500);
    EXPECT_FLOAT_EQ(c->itemWidth, 200);
    EXPECT_FLOAT_EQ(c->allWidth, 800);
    EXPECT_FLOAT_EQ(c->content()->sizeDelta().x, 1800);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(c->mList[static_cast<std::size_t>(i)].normalize, static_cast<float>(i) / 4);
        EXPECT_FLOAT_EQ(c->mList[static_cast<std::size_t>(i)].normalize_range, 0.25f);
        EXPECT_FLOAT_EQ(c->getItem(i)->gameObject()->rectTransform()->anchoredPosition().x, 500 + 200.0f * static_cast<float>(i));
    }
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_EQ(c->getItem(5), nullptr);
    EXPECT_EQ(c->getItem(-1), nullptr);
}

TEST_F(CarouselTest, ScalesFollowTheDistanceFromTheCentre) {
    struct Row {
        float position;
        std::vector<float> scales;
        int current;
    };
    // The scale falls from 1.5 at the centre to 1 at one item's distance, 0.25 here. At 0.6, item
    // 2 is 0.1 away, giving 1 + 0.5 * (1 - 0.1 / 0.25) = 1.3, and item 3 is 0.15 away, giving 1.2.
    // At 0.125 items 0 and 1 tie, and the lower index is current.
    const std::vector<Row> rows = {
        {0, {1.5f, 1, 1, 1, 1}, 0},
        {0.125f, {1.25f, 1.25f, 1, 1, 1}, 0},
        {0.5f, {1, 1, 1.5f, 1, 1}, 2},
        {0.6f, {1, 1, 1.3f, 1.2f, 1}, 2},
        {1, {1, 1, 1, 1, 1.5f}, 4},
    };
    auto* c = carousel(5);
    for (const Row& row : rows) {
        c->setHorizontalNormalizedPosition(row.position);
        c->UpdateSize();
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(c->getItem(i)->gameObject()->transform()->localScale().x, row.scales[static_cast<std::size_t>(i)], 1e-4f)
                << "item " << i << " at " << row.position;
        EXPECT_EQ(c->getCurrentIndex(), row.current) << row.position;
        // The current item is the last of five siblings, so it is drawn over its neighbours.
        // Sibling order therefore differs from item order, and items have to be looked up through
        // getItem.
        EXPECT_EQ(c->getItem(row.current)->gameObject()->transform()->parent()->getChild(4), c->getItem(row.current)->gameObject()->transform());
    }
}

TEST_F(CarouselTest, OneItemKeepsTheLargestScaleAndInitRunsOnce) {
    auto* c = carousel(1);
    // A single item leaves no distance to scroll, so the position must not affect its scale.
    c->setHorizontalNormalizedPosition(0.7f);
    c->UpdateSize();
    EXPECT_FLOAT_EQ(c->getItem(0)->gameObject()->transform()->localScale().x, 1.5f);
    c->Init([] { return GameObject::createUi("Other"); }, 7);
    EXPECT_EQ(c->mList.size(), 1u);
    EXPECT_EQ(c->itemCount, 1);
}

TEST_F(CarouselTest, GotoIntTable) {
    auto* c = carousel(5);
    ends.clear();
    // Indices outside 0 to 4 are ignored, animated or not, and report nothing.
    c->GotoInt(-1, false);
    c->GotoInt(5, true);
    EXPECT_TRUE(ends.empty());
    c->GotoInt(3, false);
    EXPECT_EQ(ends, std::vector<int>{3});
    EXPECT_EQ(c->getCurrentIndex(), 3);
    // Item 3 is centred when the content has moved left by 3 * 200 = 600.
    EXPECT_FLOAT_EQ(c->content()->anchoredPosition().x, -600);
}

TEST_F(CarouselTest, AnAnimatedGotoArrivesAfterHalfASecond) {
    auto* c = carousel(5);
    ends.clear();
    c->GotoInt(2, true);
    stepSeconds(0.25);
    EXPECT_TRUE(ends.empty());
    stepSeconds(0.3);
    EXPECT_EQ(ends, std::vector<int>{2});
    EXPECT_EQ(c->getCurrentIndex(), 2);
    EXPECT_NEAR(c->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    // Going to the item already in the centre still takes the animation's time and reports again.
    c->GotoInt(2, true);
    stepSeconds(0.55);
    EXPECT_EQ(ends, (std::vector<int>{2, 2}));
}

TEST_F(CarouselTest, ASlowingFlingSnapsOnceWithABump) {
    auto* c = carousel(5);
    ends.clear();
    c->setHorizontalNormalizedPosition(0.55f);
    // Arms the snap by hand and leaves the view without speed, as at the end of a fling; the next
    // frame must then snap.
    c->canUpdateUI = true;
    c->lastspeed = 0;
    c->setVelocity({0, 0});
    step();
    EXPECT_FALSE(c->canUpdateUI);
    EXPECT_NEAR(c->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(ends, std::vector<int>{2});
    // The snap from 0.55 to 0.5 shifts the content by 0.05 * 800 = 40. The row starts 40 the other
    // way and eases back to 0, so the cards do not jump on screen.
    EXPECT_NEAR(c->mScrollChild->localPosition().x, -40, 2);
    stepSeconds(0.5);
    EXPECT_NEAR(c->mScrollChild->localPosition().x, 0, 1e-3f);
    // The snap has disarmed itself, so a position set between two items stays without a second
    // report.
    c->setHorizontalNormalizedPosition(0.7f);
    stepSeconds(0.2);
    EXPECT_EQ(ends.size(), 1u);
    c->DeInit();
}

}  // namespace
