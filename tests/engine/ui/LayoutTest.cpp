/*
 * Builds small trees of UI boxes under a canvas, lets the layout components size and place them,
 * and compares the result with rectangles worked out by hand. The fixture makes a fresh canvas for
 * each test, and most tests hang one group object from it. The first three tests force a rebuild
 * of that object, so they check the arithmetic alone. The last three only step frames, so they
 * also check that the frame's own pass notices what changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

class Layouts : public engine::testing::EngineFixture {
protected:
    Layouts() { root = uikit::canvas(); }

    // A group object 1000 x 400 whose children are boxes of the given sizes.
    GameObject* row(std::vector<Vector2> sizes) {
        // The children all start at the same spot, so any spread seen later comes from a layout
        // group. Their sizes matter only on an axis the group does not control.
        GameObject* g = uikit::box(root, "Row", {540, 960}, {1000, 400});
        for (std::size_t i = 0; i < sizes.size(); ++i) uikit::box(g, "C" + std::to_string(i), {0, 0}, sizes[i]);
        return g;
    }
    // Child i's rectangle in its parent's space, from the parent's top left: x right, y down.
    Rect placed(GameObject* g, int i) {
        // Local y grows upwards, so the child's top edge is subtracted from the parent's top edge
        // to flip it. With a parent top of 200 and a child at y 170 whose rect runs from -25 to
        // 25, the child's top is 195 and the result is 5.
        auto* c = g->transform()->getChild(i)->gameObject()->rectTransform();
        Rect parent = g->rectTransform()->rect();
        Vector3 lp = c->localPosition();
        Rect r = c->rect();
        return {lp.x + r.x - parent.x, (parent.y + parent.height) - (lp.y + r.y + r.height), r.width, r.height};
    }
    void expectRect(Rect got, Rect want) {
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.width, want.width, 1e-3f);
        EXPECT_NEAR(got.height, want.height, 1e-3f);
    }
    GameObject* root;
};

TEST_F(Layouts, HorizontalRowPlacesChildrenInSiblingOrder) {
    GameObject* g = row({{100, 50}, {200, 80}, {50, 50}});
    auto* h = g->addComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: the first child lands at x 10, y 5, and the inner
    // area is 970 x 380.
    h->setPadding({10, 20, 5, 15});
    h->setSpacing(10);
    h->setChildControlWidth(false);
    h->setChildControlHeight(false);
    h->setChildForceExpandWidth(false);
    h->setChildForceExpandHeight(false);
    h->setChildAlignment(TextAnchor::UpperLeft);
    LayoutRebuilder::forceRebuildLayoutImmediate(g->rectTransform());
    // Each x is the previous x plus that child's width plus the spacing: 10, then 10 + 100 + 10 =
    // 120, then 120 + 200 + 10 = 330.
    expectRect(placed(g, 0), {10, 5, 100, 50});
    expectRect(placed(g, 1), {120, 5, 200, 80});
    expectRect(placed(g, 2), {330, 5, 50, 50});
    EXPECT_NEAR(h->preferredWidth(), 10 + 100 + 10 + 200 + 10 + 50 + 20, 1e-3f);

    // Centred: 970 inner width less 370 used leaves 300 on each side; rows centred in the 380 inner height.
    h->setChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::forceRebuildLayoutImmediate(g->rectTransform());
    // The 370 used is 350 of children plus two gaps of 10. Vertically each child is centred by its
    // own height: (380 - 50) / 2 = 165 and (380 - 80) / 2 = 150.
    expectRect(placed(g, 0), {10 + 300, 5 + 165, 100, 50});
    expectRect(placed(g, 1), {10 + 300 + 110, 5 + 150, 200, 80});

    // Controlled and expanded: the 970 - 20 spacing splits evenly (children prefer 0), full height.
    h->setChildControlWidth(true);
    h->setChildControlHeight(true);
    h->setChildForceExpandWidth(true);
    h->setChildForceExpandHeight(true);
    LayoutRebuilder::forceRebuildLayoutImmediate(g->rectTransform());
    // 30 is the left and right padding and 20 the two gaps, which leaves about 316.67 for each
    // child. The alignment is still MiddleCenter, but the children now fill the inner area, so it
    // shifts nothing.
    float w = (1000 - 30 - 20) / 3.0f;
    expectRect(placed(g, 0), {10, 5, w, 380});
    expectRect(placed(g, 2), {10 + 2 * (w + 10), 5, w, 380});
}

TEST_F(Layouts, VerticalColumnUsesPreferredAndFlexibleSizes) {
    // The children have no size of their own, so the full 1000 width expected below comes from the
    // group's settings for width, which are left at their defaults.
    GameObject* g = row({{0, 0}, {0, 0}, {0, 0}});
    auto* v = g->addComponent<VerticalLayoutGroup>();
    v->setSpacing(20);
    v->setChildForceExpandHeight(false);
    auto pref = [&](int i, float h, float flex) {
        auto* e = g->transform()->getChild(i)->gameObject()->addComponent<LayoutElement>();
        e->setPreferredHeight(h);
        e->setFlexibleHeight(flex);
    };
    // A flexible height of -1 gives child 0 no share of the spare space, so it stays at its
    // preferred 100.
    pref(0, 100, -1);
    pref(1, 50, 1);
    pref(2, 30, 3);
    LayoutRebuilder::forceRebuildLayoutImmediate(g->rectTransform());
    // 400 - 180 preferred - 40 spacing = 180 spare, shared 1 : 3.
    expectRect(placed(g, 0), {0, 0, 1000, 100});
    // One share is 180 / 4 = 45, so the children end up 100, 95 and 165 high. With two gaps of 20
    // that fills the 400 exactly.
    expectRect(placed(g, 1), {0, 120, 1000, 50 + 45});
    expectRect(placed(g, 2), {0, 120 + 95 + 20, 1000, 30 + 135});
}

TEST_F(Layouts, GridFillsRowsFromTheStartCorner) {
    GameObject* g = row({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* grid = g->addComponent<GridLayoutGroup>();
    grid->setCellSize({200, 100});
    grid->setSpacing({10, 20});
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    LayoutRebuilder::forceRebuildLayoutImmediate(g->rectTransform());
    // A column is 200 + 10 wide and a row 100 + 20 high. Child 2 is at 2 x 210 = 420, and child 3
    // wraps to y 120. The children's own 1 x 1 size is ignored.
    expectRect(placed(g, 0), {0, 0, 200, 100});
    expectRect(placed(g, 2), {420, 0, 200, 100});
    expectRect(placed(g, 3), {0, 120, 200, 100});
    expectRect(placed(g, 4), {210, 120, 200, 100});
    // Five children in three columns need two rows: 2 x 100 + 20 = 220.
    EXPECT_NEAR(grid->preferredHeight(), 220, 1e-3f);

    grid->setStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid->setConstraint(GridLayoutGroup::Constraint::Flexible);  // 1000 wide: 4 columns fit
    LayoutRebuilder::forceRebuildLayoutImmediate(g->rectTransform());
    // Four columns take 830 and a fifth would need 1040. Filling starts in the rightmost of the
    // four, at 3 x 210 = 630, while the block itself still begins at the left edge. Child 4 opens
    // the second row in that same column.
    expectRect(placed(g, 0), {630, 0, 200, 100});
    expectRect(placed(g, 4), {630, 120, 200, 100});
}

TEST_F(Layouts, AFitterSizesToItsGroupAndThePassSeesNewChildren) {
    GameObject* g = row({{100, 40}, {100, 40}});
    auto* h = g->addComponent<HorizontalLayoutGroup>();
    h->setChildControlWidth(false);
    h->setChildControlHeight(false);
    h->setChildForceExpandWidth(false);
    h->setSpacing(10);
    auto* fit = g->addComponent<ContentSizeFitter>();
    fit->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    step();
    EXPECT_NEAR(g->rectTransform()->rect().width, 210, 1e-3f);

    // A row instantiated under the group next frame is laid out by the frame's pass, no call needed.
    uikit::box(g, "Late", {0, 0}, {50, 40});
    step();
    EXPECT_NEAR(g->rectTransform()->rect().width, 270, 1e-3f);
    expectRect(placed(g, 2), {220, 0, 50, 40});

    // Moving a child to the front re-lays the row.
    g->transform()->getChild(2)->setAsFirstSibling();
    step();
    // The late box now leads, and the former first child follows at 50 + 10 = 60.
    expectRect(placed(g, 0), {0, 0, 50, 40});
    expectRect(placed(g, 1), {60, 0, 100, 40});

    // Positions the group does not own survive while nothing changes (a tween may move a child).
    auto* c = g->transform()->getChild(1)->gameObject()->rectTransform();
    // Anchored y points up while placed() measures down, so a move of +30 reads as -30 below. A
    // layout pass run without cause would put the child back.
    c->setAnchoredPosition(c->anchoredPosition() + Vector2{0, 30});
    step(3);
    EXPECT_NEAR(placed(g, 1).y, -30, 1e-3f);
}

TEST_F(Layouts, ATextsPreferredSizeDrivesItsFitter) {
    GameObject* label = uikit::box(root, "Label", {540, 960}, {10, 10});
    auto* text = label->addComponent<Text>();
    text->setFontSize(40);
    text->setText("Hello");
    auto* fit = label->addComponent<ContentSizeFitter>();
    fit->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    step();
    EXPECT_NEAR(label->rectTransform()->rect().width, 5 * 40 * Text::kAdvance, 1e-3f);
    EXPECT_NEAR(label->rectTransform()->rect().height, 40 * Text::kLineHeight, 1e-3f);
    text->setText("Hi\n<size=200%>Big</size>");
    step();
    // Tags take no room and the widest line decides: "Big" is 3 x 80 = 240 against 2 x 40 = 80 for
    // "Hi". The height adds up each line at its own size.
    EXPECT_NEAR(label->rectTransform()->rect().width, 3 * 80 * Text::kAdvance, 1e-3f);
    EXPECT_NEAR(label->rectTransform()->rect().height, (40 + 80) * Text::kLineHeight, 1e-3f);
}

TEST_F(Layouts, ThePassSeesChangesToTheChildrensOwnComponents) {
    // Children prefer what their components report: nothing at first, so the row is only its spacing.
    GameObject* g = row({{100, 40}, {100, 40}});
    auto* h = g->addComponent<HorizontalLayoutGroup>();
    // With width control on, the group asks the children for preferred widths instead of reading
    // their rects, so the 100 wide boxes count as 0.
    h->setChildControlWidth(true);
    h->setChildForceExpandWidth(false);
    h->setSpacing(10);
    g->addComponent<ContentSizeFitter>()->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto width = [&] { return g->rectTransform()->rect().width; };
    GameObject* first = g->transform()->getChild(0)->gameObject();
    GameObject* second = g->transform()->getChild(1)->gameObject();
    step();
    EXPECT_NEAR(width(), 10, 1e-3f);

    auto* element = first->addComponent<LayoutElement>();
    element->setPreferredWidth(120);
    step();
    EXPECT_NEAR(width(), 130, 1e-3f);
    // Disabling, enabling and destroying the element must each cause a new layout by themselves,
    // as nothing here touches the group.
    element->setEnabled(false);
    step();
    EXPECT_NEAR(width(), 10, 1e-3f);
    element->setEnabled(true);
    step();
    EXPECT_NEAR(width(), 130, 1e-3f);
    Object::destroy(element);
    step(2);
    EXPECT_NEAR(width(), 10, 1e-3f);

    auto* text = second->addComponent<Text>();
    text->setFontSize(40);
    text->setText("Hello");
    step();
    EXPECT_NEAR(width(), 10 + 5 * 40 * Text::kAdvance, 1e-3f);
    text->setText("Hi");
    step();
    EXPECT_NEAR(width(), 10 + 2 * 40 * Text::kAdvance, 1e-3f);
    // An inactive child leaves the row together with its gap, so the 10 of spacing goes too.
    first->setActive(false);
    step();
    EXPECT_NEAR(width(), 2 * 40 * Text::kAdvance, 1e-3f);
}

}  // namespace
