// The trigger pass keeps pairs between frames and only searches around colliders that moved far enough;
// here a scene that keeps changing is checked, every frame and every pair, against plain exact tests.
#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Holds the number of partners that have entered and not yet left. A doubled or lost callback
// leaves the count wrong for all later frames, which isTouching alone would not show.
class Balance : public Behaviour {
public:
    int inside = 0;
    void onTriggerEnter2D(Collider2D*) override { ++inside; }
    void onTriggerExit2D(Collider2D*) override { --inside; }
};

// Keeps the numbers a shape was made from beside its collider, so the check by hand never has to
// ask the collider for its size, radius or angle. The scale is the same in x and y, which keeps a
// circle of radius * scale a true circle.
struct Piece {
    Collider2D* collider;
    bool circle;
    float radius;  // circle
    Vector2 size;  // box
    float angle;   // degrees
    float scale;
    Vector2 velocity;
};

class TriggerCrossCheck : public engine::testing::EngineFixture {
protected:
    TriggerCrossCheck() { Layers::reset(); }
    ~TriggerCrossCheck() override { Layers::reset(); }

    // The same shape built by hand from the piece's own numbers.
    static bool overlapByHand(const Piece& a, const Piece& b) {
        // Fills one of the two shapes passed in and returns a pointer to it. The caller owns both,
        // so the pointer stays valid through the overlap test.
        auto build = [](const Piece& p, b2CircleShape& circle, b2PolygonShape& box) -> const b2Shape* {
            Vector3 at = p.collider->transform()->position();
            if (p.circle) {
                circle.m_p.Set(at.x, at.y);
                circle.m_radius = p.radius * p.scale;
                return &circle;
            }
            // SetAsBox takes half sides and radians. Position and angle go straight into the
            // corners, which is why the test below runs with identity transforms.
            box.SetAsBox(p.size.x * p.scale / 2, p.size.y * p.scale / 2, b2Vec2(at.x, at.y),
                         p.angle * mathf::Deg2Rad);
            // Box2D gives a polygon a small skin through its radius; with 0 the test uses the bare
            // edges.
            box.m_radius = 0;
            return &box;
        };
        b2CircleShape ca, cb;
        b2PolygonShape pa, pb;
        b2Transform identity;
        identity.SetIdentity();
        return b2TestOverlap(build(a, ca, pa), 0, build(b, cb, pb), 0, identity, identity);
    }
};

TEST_F(TriggerCrossCheck, ReportedPairsMatchExactTestsOfEveryPairEveryFrame) {
    // A fixed seed gives the same scene on each run with the same standard library, so a failing
    // frame can be repeated.
    std::mt19937 rng(2024);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };
    int red = Layers::add("Red");
    int blue = Layers::add("Blue");
    // Red and blue ignore each other but still meet their own colour, and a piece not yet painted
    // meets both.
    Physics2D::ignoreLayerCollision(red, blue);

    std::vector<Piece> pieces;
    for (int i = 0; i < 80; ++i) {
        GameObject* go = GameObject::create("p" + std::to_string(i));
        go->addComponent<Balance>();
        Piece p{};
        p.circle = i % 3 == 0;
        p.scale = uniform(0.5f, 2);
        p.angle = p.circle ? 0 : uniform(0, 90);
        go->transform()->setPosition({uniform(-4, 4), uniform(-4, 4)});
        go->transform()->setLocalScale({p.scale, p.scale, 1});
        go->transform()->setEulerAngles({0, 0, p.angle});
        if (p.circle) {
            p.radius = uniform(0.1f, 0.5f);
            auto* c = go->addComponent<CircleCollider2D>();
            c->setRadius(p.radius);
            p.collider = c;
        } else {
            p.size = {uniform(0.2f, 1.2f), uniform(0.2f, 1.2f)};
            auto* c = go->addComponent<BoxCollider2D>();
            c->setSize(p.size);
            p.collider = c;
        }
        p.collider->setIsTrigger(chance(0.4f));
        // Fast and slow movers, so that some proxies leave their fattened boxes every frame and some rarely.
        float speed = i % 4 == 0 ? 0.3f : 0.02f;
        // Every fourth piece may move up to 0.3 per frame along an axis, the others up to 0.02.
        p.velocity = {uniform(-speed, speed), uniform(-speed, speed)};
        pieces.push_back(p);
    }

    int checkedPairs = 0, touchingPairs = 0;
    for (int frame = 0; frame < 150; ++frame) {
        for (Piece& p : pieces) {
            Vector3 at = p.collider->transform()->position() + Vector3(p.velocity);
            // Just the velocity is turned: the piece may stand slightly outside for a frame and
            // comes back with its next move.
            if (at.x < -4 || at.x > 4) p.velocity.x = -p.velocity.x;
            if (at.y < -4 || at.y > 4) p.velocity.y = -p.velocity.y;
            p.collider->transform()->setPosition(at);
        }
        // 7, 11 and 13 share no factor with 80, so the three picks wander over the whole list and
        // not over a few pieces.
        Piece& flip = pieces[static_cast<std::size_t>(frame * 7 % 80)];
        if (frame % 3 == 0) flip.collider->setIsTrigger(!flip.collider->isTrigger());
        Piece& toggle = pieces[static_cast<std::size_t>(frame * 11 % 80)];
        // Runs in every fifth frame, which picks 16 different pieces and then starts over with the
        // first of them. So 30 toggles cover both directions: 16 pieces switched, 14 of them
        // switched back.
        if (frame % 5 == 0) toggle.collider->setEnabled(!toggle.collider->enabled());
        Piece& paint = pieces[static_cast<std::size_t>(frame * 13 % 80)];
        // 13 * frame % 80 is odd exactly when the frame is, so odd pieces turn red and even ones
        // blue, one per frame. After 80 frames every piece has its colour and further painting
        // changes nothing.
        paint.collider->gameObject()->setLayer(frame % 2 ? red : blue);
        // All changes of a frame come before the pass, so the state compared below is the one the
        // pass saw.
        step();

        for (std::size_t i = 0; i < pieces.size(); ++i) {
            int partners = 0;
            // Goes over ordered pairs, so isTouching is asked from both sides; only i < j is
            // counted, to count a pair once.
            for (std::size_t j = 0; j < pieces.size(); ++j) {
                if (i == j) continue;
                const Piece& a = pieces[i];
                const Piece& b = pieces[j];
                bool bothOn = a.collider->enabled() && b.collider->enabled();
                bool meet = bothOn && (a.collider->isTrigger() || b.collider->isTrigger()) &&
                            !Physics2D::getIgnoreLayerCollision(a.collider->gameObject()->layer(),
                                                                b.collider->gameObject()->layer()) &&
                            overlapByHand(a, b);
                ASSERT_EQ(a.collider->isTouching(b.collider), meet)
                    << "frame " << frame << ": " << a.collider->name() << " and " << b.collider->name();
                partners += meet;
                if (i < j) {
                    ++checkedPairs;
                    touchingPairs += meet;
                }
            }
            // Every enter heard on the object is matched by an exit once the pair parts.
            ASSERT_EQ(pieces[i].collider->getComponent<Balance>()->inside, partners)
                << "frame " << frame << ": " << pieces[i].collider->name();
        }
    }
    // The scene is busy enough to mean something.
    EXPECT_GT(touchingPairs, 1000);
    // 80 * 79 / 2 = 3160 pairs over 150 frames make 474000.
    EXPECT_GT(checkedPairs, 400000);
}

}  // namespace
