#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

// A vertical list: an 800 x 800 view over 800 x 2000 content whose top starts at the view's top.
class ScrollViews : public engine::testing::EngineFixture {
protected:
    ScrollViews() {
        GameObject* root = uikit::canvas();
        view = uikit::box(root, "View", {540, 960}, {800, 800});
        view->addComponent<Image>();
        scroll = view->addComponent<ScrollRect>();
        scroll->setHorizontal(false);
        content = uikit::box(view, "Content", {0, 0}, {800, 2000})->rectTransform();
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 2000});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
        step();
    }

    float y() const { return content->anchoredPosition().y; }

    GameObject* view;
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollViews, TheViewportIsMaskedAndTheDragMovesContentWithTheFinger) {
    EXPECT_NE(view->getComponent<RectMask2D>(), nullptr);
    Input::pointerDown({540, 900});
    step();
    for (int i = 1; i <= 5; ++i) {  // begins at 20 px, then follows
        Input::pointerMove({540, 900.0f + 20.0f * static_cast<float>(i)});
        step();
    }
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(y(), 80, 1e-3f);  // 100 px moved, the first 20 before the drag began
    Input::pointerUp({540, 1000});
    step();
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollViews, AFlingGlidesOnAndComesToRest) {
    ASSERT_TRUE(drag("View", {0, 300}, 6));
    float afterRelease = y();
    float v = scroll->velocity().y;
    EXPECT_GT(v, 1000);  // 50 px a frame at 120 frames a second
    stepSeconds(0.2);
    EXPECT_GT(y(), afterRelease);
    EXPECT_LT(scroll->velocity().y, v);
    stepSeconds(5);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    float rest = y();
    step(10);
    EXPECT_EQ(y(), rest);
    EXPECT_LE(rest, 1200.5f);
}

TEST_F(ScrollViews, ElasticContentSpringsBackPastItsEdge) {
    // Pulled down past the top: the content follows less than the finger, then returns.
    ASSERT_TRUE(drag("View", {0, -300}, 10));
    float pulled = y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -290);
    stepSeconds(1);
    EXPECT_NEAR(y(), 0, 0.5f);
    stepSeconds(1);
    EXPECT_NEAR(y(), 0, 0.01f);
    EXPECT_EQ(scroll->velocity(), Vector2{});

    // Clamped never passes the edge.
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    drag("View", {0, -300}, 10);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViews, NormalizedPositionRoundTripsAndReportsChanges) {
    // 1200 units hidden: 1 is the top (content not moved), 0 the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
    int reports = 0;
    Vector2 last;
    scroll->onValueChanged.addListener([&](Vector2 p) { ++reports; last = p; });
    const float positions[] = {0, 0.25f, 0.5f, 1};
    for (float p : positions) {
        SCOPED_TRACE(p);
        scroll->setVelocity({0, 500});
        scroll->setVerticalNormalizedPosition(p);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), p, 1e-4f);
        EXPECT_NEAR(y(), (1 - p) * 1200, 1e-2f);
        EXPECT_EQ(scroll->velocity().y, 0);  // setting it stops the glide
        step();
        EXPECT_NEAR(last.y, p, 1e-4f);
    }
    EXPECT_EQ(reports, 4);  // one per frame in which the content moved
    step();
    EXPECT_EQ(reports, 4);  // at rest: nothing to report
    scroll->onValueChanged.removeAllListeners();
    scroll->setVerticalNormalizedPosition(0.5f);
    step();
    EXPECT_EQ(reports, 4);

    // The horizontal axis is off: its position reads as the content's side and nothing moves.
    scroll->setHorizontalNormalizedPosition(1);
    EXPECT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollViews, ContentSmallerThanTheViewStaysPut) {
    content->setSizeDelta({0, 500});
    step();
    drag("View", {0, 200}, 4);
    stepSeconds(2);
    EXPECT_NEAR(y(), 0, 0.01f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);  // the view's bottom is not above the content's
}

}  // namespace
