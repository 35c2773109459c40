/*
 * Places box and circle colliders and a Rigidbody2D on game objects, changes their size, offset,
 * scale, position or state, and compares the answers with hand-worked numbers. Collider answers
 * are read straight after a setter, with no frame run in between; only the last test advances
 * frames, to let an angular velocity turn its body. The fixture supplies the engine that the
 * static create and hit calls work on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PointerHitArea.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class Colliders : public engine::testing::EngineFixture {};

// x and y are the lowest corner, not the centre: a 4 x 2 box centred on (13, 2) is expected as
// (11, 1, 4, 2).
void expectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.width, expected.width, 1e-4);
    EXPECT_NEAR(actual.height, expected.height, 1e-4);
}

TEST_F(Colliders, BoundsFollowPositionOffsetScaleAndRotation) {
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition({10, 0});
    parent->transform()->setLocalScale({2, 2, 1});
    GameObject* go = GameObject::create("go", parent->transform());
    go->transform()->setLocalPosition({1, 1});  // world (12, 2)
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize({2, 1});
    box->setOffset({0.5f, 0});
    // Size 4 x 2 centred 1 to the right of (12, 2).
    expectRect(box->bounds(), {11, 1, 4, 2});
    // The world offset of 1 turns from +x to +y, so the centre becomes (12, 3) and the corner (12
    // - 1, 3 - 2) is (11, 1) again; only the sides swap.
    go->transform()->setLocalEulerAngles({0, 0, 90});
    // Turned: the offset now points up, and the box stands 2 wide and 4 high.
    expectRect(box->bounds(), {11, 1, 2, 4});

    auto* ring = go->addComponent<CircleCollider2D>();
    ring->setRadius(0.5f);
    go->transform()->setLocalScale({1, 3, 1});  // lossy (2, 6): the larger scale sets the radius
    // Radius 0.5 * 6 = 3 around (12, 2) puts the corner at (9, -1) and makes both sides 6.
    expectRect(ring->bounds(), {9, -1, 6, 6});
}

TEST_F(Colliders, BadSizesBecomeZeroAndStillMakeAValidShape) {
    auto* box = GameObject::create("box")->addComponent<BoxCollider2D>();
    // One negative and one NaN side, so both ways of being unusable are covered by a single call.
    box->setSize({-3, std::nanf("")});
    EXPECT_EQ(box->size(), (Vector2{0, 0}));
    auto* ring = GameObject::create("ring")->addComponent<CircleCollider2D>();
    ring->setRadius(-1);
    EXPECT_EQ(ring->radius(), 0);
    EXPECT_TRUE(box->overlapPoint({0, 0}));
    EXPECT_FALSE(box->overlapPoint({0.01f, 0}));
    // Checked against a small bound and not against 0, so a zero radius may still produce a tiny
    // circle.
    EXPECT_LT(ring->bounds().width, 0.001f);
}

TEST_F(Colliders, HeightDividedAtStartUpShrinksThePressArea) {
    // The touch surface divides its height by the screen's width scale at start-up.
    auto* surface = GameObject::create("surface")->addComponent<BoxCollider2D>();
    surface->setSize({6, 10});
    EXPECT_TRUE(surface->containsWorldPoint({0, 4.9f}));
    Vector2 size = surface->size();
    // 10 / 1.25 = 8, so the half height falls from 5 to 4: 4.9 drops out and 3.9 stays in.
    surface->setSize({size.x, size.y / 1.25f});
    EXPECT_FALSE(surface->containsWorldPoint({0, 4.9f}));
    EXPECT_TRUE(surface->containsWorldPoint({0, 3.9f}));
}

TEST_F(Colliders, EnabledCollidersArePointerHitAreasAndLaterOnesLieOnTop) {
    auto* under = GameObject::create("under")->addComponent<BoxCollider2D>();
    under->setSize({4, 4});
    auto* over = GameObject::create("over")->addComponent<CircleCollider2D>();
    over->gameObject()->transform()->setPosition({1, 0});
    EXPECT_EQ(PointerHitAreas::hit({1, 0})->hitObject()->name(), "over");
    // (-1, 0) is inside the 4 x 4 box but 2 away from the circle's centre, so the lower area
    // answers.
    EXPECT_EQ(PointerHitAreas::hit({-1, 0})->hitObject()->name(), "under");
    EXPECT_EQ(PointerHitAreas::hit({5, 5}), nullptr);

    // Re-enabling does not lift a collider above later ones.
    under->setEnabled(false);
    EXPECT_EQ(PointerHitAreas::hit({-1, 0}), nullptr);
    under->setEnabled(true);
    EXPECT_EQ(PointerHitAreas::hit({1, 0})->hitObject()->name(), "over");
    over->gameObject()->setActive(false);
    EXPECT_EQ(PointerHitAreas::hit({1, 0})->hitObject()->name(), "under");
    Object::destroyImmediate(under->gameObject());
    EXPECT_EQ(PointerHitAreas::hit({-1, 0}), nullptr);
}

TEST_F(Colliders, RigidbodyReadsAndWritesItsTransform) {
    GameObject* go = GameObject::create("unit");
    go->transform()->setPosition({1, 2, 3});
    auto* body = go->addComponent<Rigidbody2D>();
    EXPECT_EQ(body->position(), (Vector2{1, 2}));
    body->setPosition({4, 5});
    // The body writes x and y and must leave the depth of 3 alone.
    EXPECT_EQ(go->transform()->position(), (Vector3{4, 5, 3}));
    body->setRotation(30);
    EXPECT_NEAR(body->rotation(), 30, 1e-4);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 30, 1e-3);
    body->setIsKinematic(true);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    body->setAngularVelocity(120);  // one degree per frame
    step(3);
    EXPECT_NEAR(body->rotation(), 33, 1e-3);
}

}  // namespace
