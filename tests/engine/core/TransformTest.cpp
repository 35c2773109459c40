/*
 * Checks transform arithmetic, hierarchy edits, rectangle layout and component lookups on small
 * object trees with hand-computed results. Most placements are compared within a tolerance, but
 * the pass-through of unturned levels is compared bit by bit. The layout test also changes a
 * parent after its children are set up, to see that their world corners follow.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class Transforms : public engine::testing::EngineFixture {};

// The tolerance is absolute and applies to each component, because a 90 degree turn in floats
// leaves tiny residues where the exact answer is 0.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, WorldPlacementComposesThroughParents) {
    Transform* p = GameObject::create("p")->transform();
    p->setLocalPosition({10, 0, 0});
    p->setLocalScale({2, 2, 1});
    p->setLocalEulerAngles({0, 0, 90});
    Transform* c = GameObject::create("c", p)->transform();
    c->setLocalPosition({1, 0, 0});
    // Scale comes first, then the turn, then the offset: (1, 0, 0) doubles to (2, 0, 0), turns to
    // (0, 2, 0) and moves to (10, 2, 0).
    expectNear(c->position(), {10, 2, 0});
    // The way back undoes the steps in reverse: (10, 4, 0) less the offset is (0, 4, 0), turned
    // back (4, 0, 0), and halved (2, 0, 0).
    c->setPosition({10, 4, 0});
    expectNear(c->localPosition(), {2, 0, 0});
    expectNear(c->lossyScale(), {2, 2, 1});
    expectNear(c->right(), {0, 1, 0});
}

// Unturned, unscaled levels are passed through without the full product: the answer must be the product's to
// the bit, negative zeros and infinities included.
TEST_F(Transforms, UnturnedLevelsGiveTheFullProductToTheBit) {
    // Comparing floats would call 0 and -0 equal and a NaN unequal to itself. Comparing their bits
    // tells the zeros apart and lets identical NaNs match.
    auto bits = [](Vector3 v) {
        return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                            std::bit_cast<std::uint32_t>(v.z)};
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 points[] = {{1.5f, -2, 0}, {-0.0f, 0, -0.0f}, {inf, 1, 0}, {-inf, -0.0f, 3}, {0, 0, 0}};
    const Vector3 offsets[] = {{0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {0.25f, -4, 1}};
    Transform* t = GameObject::create("t")->transform();
    for (const Vector3& offset : offsets)
        for (const Vector3& point : points) {
            t->setLocalPosition(offset);
            const Vector3 full = Quaternion::identity() * Vector3::scale({1, 1, 1}, point) + offset;
            EXPECT_EQ(bits(t->transformPoint(point)), bits(full)) << point.x << " " << point.y << " " << point.z;
        }
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementOrLocalOnRequest) {
    Transform* a = GameObject::create("a")->transform();
    a->setLocalPosition({5, 5, 0});
    a->setLocalScale({2, 2, 2});
    Transform* x = GameObject::create("x")->transform();
    x->setLocalPosition({1, 1, 0});
    // By default the world placement stays and the local one is recomputed: (1 - 5) / 2 gives a
    // local x of -2, and a local scale of 0.5 cancels the parent's 2.
    x->setParent(a);
    expectNear(x->position(), {1, 1, 0});
    expectNear(x->lossyScale(), {1, 1, 1});
    Transform* y = GameObject::create("y")->transform();
    y->setLocalPosition({1, 1, 0});
    // With false the local values stay and the world placement moves: 5 + 2 * 1 = 7.
    y->setParent(a, false);
    expectNear(y->localPosition(), {1, 1, 0});
    expectNear(y->position(), {7, 7, 0});
    // x already hangs under a, so this would close a loop in the hierarchy; it is refused with an
    // exception.
    EXPECT_THROW(a->setParent(x), std::invalid_argument);
}

TEST_F(Transforms, SiblingOrder) {
    Transform* p = GameObject::create("p")->transform();
    Transform* a = GameObject::create("a", p)->transform();
    Transform* b = GameObject::create("b", p)->transform();
    Transform* c = GameObject::create("c", p)->transform();
    a->setAsLastSibling();
    EXPECT_EQ(p->children(), (std::vector<Transform*>{b, c, a}));
    // The index counts places after the move: without a the list is b, c, and place 1 lies between
    // them.
    a->setSiblingIndex(1);
    EXPECT_EQ(p->children(), (std::vector<Transform*>{b, a, c}));
    c->setAsFirstSibling();
    EXPECT_EQ(c->siblingIndex(), 0);
    EXPECT_EQ(p->find("a"), a);
}

TEST_F(Transforms, RectFollowsAnchorsPivotAndParentSize) {
    GameObject* canvas = GameObject::createUi("canvas");
    RectTransform* root = canvas->rectTransform();
    root->setSizeDelta({1080, 1920});
    RectTransform* panel = GameObject::createUi("panel", root)->rectTransform();
    panel->stretchToParent();
    panel->setOffsetMin({10, 20});
    panel->setOffsetMax({-30, -40});
    // The offsets are measured from the parent's edges, so the width is 1080 - 10 - 30 = 1040 and
    // the height 1920 - 20 - 40 = 1860. The panel spans x from -530 to 510 and y from -940 to 920,
    // which puts its centre at -10 on both axes.
    Rect r = panel->rect();
    EXPECT_FLOAT_EQ(r.width, 1040);
    EXPECT_FLOAT_EQ(r.height, 1860);
    // centre of the panel relative to the canvas pivot
    expectNear(panel->localPosition(), {-10, -10, 0});
    RectTransform* button = GameObject::createUi("button", panel)->rectTransform();
    button->setAnchorMin({1, 1});
    button->setAnchorMax({1, 1});
    button->setPivot({1, 1});
    button->setSizeDelta({200, 100});
    button->setAnchoredPosition({0, 0});
    Vector3 corners[4];
    button->getWorldCorners(corners);
    expectNear(corners[2], {1080 / 2.0f - 30, 1920 / 2.0f - 40, 0});  // top right of the panel
    // Only the canvas changes; nothing is set on the panel or the button. The button's top edge
    // must still move from 960 - 40 = 920 to 1200 - 40 = 1160.
    root->setSizeDelta({1080, 2400});
    button->getWorldCorners(corners);
    expectNear(corners[2], {1080 / 2.0f - 30, 2400 / 2.0f - 40, 0});
}

TEST_F(Transforms, LookupsByInterfaceOverActiveDescendantsDepthFirst) {
    // Tagged is not a Behaviour, so the lookups have to find components by an interface that they
    // merely also implement.
    struct Tagged {
        virtual ~Tagged() = default;
        virtual int id() const = 0;
    };
    struct A : Behaviour, Tagged {
        int n = 0;
        int id() const override { return n; }
    };
    GameObject* r = GameObject::create("r");
    GameObject* c1 = GameObject::create("c1", r->transform());
    GameObject* c11 = GameObject::create("c11", c1->transform());
    GameObject* c2 = GameObject::create("c2", r->transform());
    // The components are added in another order than the tree's, so the expected 1, 11, 2 can only
    // come from walking the hierarchy.
    c11->addComponent<A>()->n = 11;
    c2->addComponent<A>()->n = 2;
    c1->addComponent<A>()->n = 1;
    std::vector<int> ids;
    for (Tagged* t : r->getComponentsInChildren<Tagged>()) ids.push_back(t->id());
    EXPECT_EQ(ids, (std::vector<int>{1, 11, 2}));
    // Switching c1 off hides c11 below it as well, which leaves c2 as the first match. Passing
    // true counts the inactive ones too.
    c1->setActive(false);
    EXPECT_EQ(r->getComponentInChildren<Tagged>()->id(), 2);
    EXPECT_EQ(r->getComponentsInChildren<Tagged>(true).size(), 3u);
    // The search upwards starts at the object itself, so it gives 11 and not the 1 of its parent
    // c1.
    EXPECT_EQ(c11->getComponentInParent<A>()->n, 11);
}

}  // namespace
