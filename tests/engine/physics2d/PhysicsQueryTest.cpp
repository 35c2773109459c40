/*
 * Places named boxes and circles and asks Physics2D what lies at a point, inside a circle, along a
 * ray in the plane or along a ray through space. No test here runs a frame, so the queries must
 * answer from the transforms as they stand. The names helpers turn results into lists of object
 * names, which makes both the content and the order of an answer part of the check. Overlap
 * results come lowest z first, ray results nearest first, and the NonAlloc forms return how many
 * entries of the caller's buffer they filled.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class Queries : public engine::testing::EngineFixture {
protected:
    Queries() { Layers::reset(); }
    ~Queries() override { Layers::reset(); }

    // The z of the position matters: overlap results are sorted by it, and the intersection test
    // uses it as the plane the collider lies in.
    static BoxCollider2D* box(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(at);
        auto* c = go->addComponent<BoxCollider2D>();
        c->setSize(size);
        return c;
    }
    static CircleCollider2D* circle(const std::string& name, Vector3 at, float radius) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(at);
        auto* c = go->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        return c;
    }
    static std::vector<std::string> names(const std::vector<Collider2D*>& list) {
        std::vector<std::string> out;
        for (Collider2D* c : list) out.push_back(c->name());
        return out;
    }
    // Reads the collider of every entry, so callers pass just the filled part of a buffer, cut to
    // the count the query returned.
    static std::vector<std::string> names(std::span<const RaycastHit2D> hits) {
        std::vector<std::string> out;
        for (const RaycastHit2D& h : hits) out.push_back(h.collider->name());
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(Queries, OverlapPointAnswersOnCurrentTransformsLowestZFirst) {
    // All three boxes cover the origin, front from -0.2 to 0.8 and middle from -0.8 to 0.2 along
    // x. They are made out of z order (5, -1, 2), so creation order cannot pass for the right
    // answer.
    box("back", {0, 0, 5});
    auto* front = box("front", {0.3f, 0, -1});
    box("middle", {-0.3f, 0, 2});
    circle("away", {3, 0, 0}, 0.5f);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0})), (Names{"front", "middle", "back"}));
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), front);
    // Moved this frame, before any pass: the query still sees where it is now.
    front->transform()->setPosition({3, 0, -1});
    EXPECT_EQ(names(Physics2D::overlapPointAll({3.2f, 0})), (Names{"front", "away"}));
    EXPECT_EQ(Physics2D::overlapPoint({9, 9}), nullptr);
}

TEST_F(Queries, OverlapsSkipDisabledUnsimulatedAndMaskedColliders) {
    int hidden = Layers::add("Hidden");
    auto* a = box("a", {0, 0});
    auto* b = box("b", {0, 0});
    auto* c = circle("c", {0, 0}, 1);
    auto* d = circle("d", {0, 0}, 1);
    // Four shapes share one spot and differ in one property each: a is disabled, b sits on another
    // layer, c is plain, d has a body that is not simulated. Without a mask b still counts; a and
    // d drop out whatever the mask.
    a->setEnabled(false);
    b->gameObject()->setLayer(hidden);
    d->gameObject()->addComponent<Rigidbody2D>()->setSimulated(false);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0})), (Names{"b", "c"}));
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, ~LayerMask::getMask("Hidden"))), (Names{"c"}));
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 0.1f, LayerMask::getMask("Hidden"))), (Names{"b"}));
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}, LayerMask::kNothing), nullptr);
    (void)c;
}

TEST_F(Queries, OverlapCircleMeetsShapesByTheirTrueOutline) {
    box("box", {0, 0});           // corner at (0.5, 0.5)
    circle("ring", {3, 0, 0}, 1);  // nearest point at (2, 0)
    // A circle of radius 0.3 at (0.75, 0.75) stays 0.054 clear of the box's corner, though inside its AABB.
    EXPECT_EQ(Physics2D::overlapCircle({0.75f, 0.75f}, 0.3f), nullptr);
    // The corner is sqrt(0.25^2 + 0.25^2) = 0.354 away, so radius 0.4 reaches it where 0.3 did
    // not.
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0.75f, 0.75f}, 0.4f)), (Names{"box"}));
    // From x = 1.5 the ring is 0.5 away and the box 1, so 0.45 meets neither. From 1.2 they are
    // 0.8 and 0.7 away, and 0.85 meets both.
    EXPECT_EQ(Physics2D::overlapCircle({1.5f, 0}, 0.45f), nullptr);
    EXPECT_EQ(names(Physics2D::overlapCircleAll({1.2f, 0}, 0.85f)), (Names{"box", "ring"}));
}

TEST_F(Queries, RaycastFindsTheNearestHitWithPointNormalAndDistance) {
    box("far", {6, 0});
    box("near", {3, 0});
    circle("off", {3, 3, 0}, 0.5f);
    // The direction has length 2 on purpose: the distance must still come back as 2.5 in world
    // units, not as 1.25 direction lengths.
    RaycastHit2D hit = Physics2D::raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-5);
    EXPECT_NEAR(hit.point.y, 0, 1e-5);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5);

    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_TRUE(Physics2D::raycast({0, 0}, {1, 0}, 2.6f));
    // A zero direction gives no hit, and a ray pointing the other way does not find what lies
    // behind its start.
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {-1, 0}));

    RaycastHit2D diagonal = Physics2D::raycast({0, 0}, {1, 1});
    ASSERT_TRUE(diagonal);
    EXPECT_EQ(diagonal.collider->name(), "off");
    // The centre (3, 3) is 4.243 away along the diagonal, and the ray stops one radius earlier, at
    // 3.743.
    EXPECT_NEAR(diagonal.distance, 3 * std::sqrt(2.0f) - 0.5f, 1e-4);
}

TEST_F(Queries, RayStartingInsideAColliderHitsItAtDistanceZero) {
    box("around", {0, 0}, {2, 2});
    box("ahead", {3, 0});
    RaycastHit2D hit = Physics2D::raycast({0.2f, 0.1f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "around");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vector2{0.2f, 0.1f}));
    std::array<RaycastHit2D, 4> hits;
    // The collider around the start takes the first entry with distance 0 and does not stop the
    // ray from reaching the next one.
    EXPECT_EQ(Physics2D::raycastNonAlloc({0.2f, 0.1f}, {1, 0}, hits), 2);
    EXPECT_EQ(names(std::span<const RaycastHit2D>(hits.data(), 2)), (Names{"around", "ahead"}));
}

TEST_F(Queries, RaycastNonAllocFillsAFixedBufferNearestFirst) {
    // 25 pieces in a row, made far to near: the 20-entry buffer takes the 20 nearest, in order.
    for (int i = 25; i >= 1; --i) circle("p" + std::to_string(i), {static_cast<float>(i), 0, 0}, 0.25f);
    std::array<RaycastHit2D, 20> hits;
    ASSERT_EQ(Physics2D::raycastNonAlloc({0, 0}, {1, 0}, hits), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(hits[static_cast<std::size_t>(i)].collider->name(), "p" + std::to_string(i + 1));
        EXPECT_NEAR(hits[static_cast<std::size_t>(i)].distance, static_cast<float>(i + 1) - 0.25f, 1e-5);
    }
    // The near sides lie at 0.75, 1.75, 2.75 and 3.75, so a limit of 3.5 keeps three.
    EXPECT_EQ(Physics2D::raycastNonAlloc({0, 0}, {1, 0}, hits, 3.5f), 3);
    EXPECT_EQ(Physics2D::raycastNonAlloc({0, 0}, {1, 0}, hits, Physics2D::kInfinity, LayerMask::kNothing), 0);
}

TEST_F(Queries, RayIntersectionMeetsEachColliderInItsOwnPlaneNearestFirst) {
    box("board", {0, 0, 10}, {10, 10});
    box("piece", {1, 1, 2});
    box("other", {4, 4, 1});
    circle("raised", {1.2f, 0.8f, -3}, 0.5f);
    // A camera at z = -10 looking along +z through (1, 1).
    Ray ray{{1, 1, -10}, {0, 0, 1}};
    std::array<RaycastHit2D, 20> hits;
    int n = Physics2D::getRayIntersectionNonAlloc(ray, hits);
    // The planes at z = -3, 2 and 10 are 7, 12 and 20 away from z = -10. The box "other" covers
    // 3.5 to 4.5 on both axes, so the ray passes it by.
    EXPECT_EQ(names(std::span<const RaycastHit2D>(hits.data(), static_cast<std::size_t>(n))),
              (Names{"raised", "piece", "board"}));
    EXPECT_NEAR(hits[1].distance, 12, 1e-4);
    // Distances 7 and 12 are within the limit of 15; the board at 20 is not.
    EXPECT_EQ(Physics2D::getRayIntersectionNonAlloc(ray, hits, 15), 2);
    // A ray along x runs parallel to the colliders' planes and never crosses one.
    EXPECT_EQ(Physics2D::getRayIntersectionNonAlloc(Ray{{1, 1, -10}, {1, 0, 0}}, hits), 0);
    // A slanted ray meets each plane at a different point.
    Ray slanted{{0, 0, 0}, {0.4f, 0.4f, 1}};  // at z = 2: (0.8, 0.8), inside the piece; at z = 1: (0.4, 0.4)
    // At z = 10 the ray is at (4, 4), still inside the board, which reaches 5 from its centre. The
    // plane of "raised" at z = -3 lies behind the start.
    n = Physics2D::getRayIntersectionNonAlloc(slanted, hits);
    EXPECT_EQ(names(std::span<const RaycastHit2D>(hits.data(), static_cast<std::size_t>(n))),
              (Names{"piece", "board"}));
}

}  // namespace
