/*
 * Runs the trigger pass over small hand-placed scenes and compares the enter and exit callbacks
 * with an expected log. Recorder components write each callback to the shared gLog, step runs
 * frames, and take hands the log over and empties it, so a check sees what came since the last
 * one. Enters come from a pass; exits come from a pass too, or at once when a collider is switched
 * off or destroyed. Within a pass exits go before enters, pairs follow creation order, and the
 * earlier created collider of a pair hears first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Debug.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// One log for all recorders, so the order of callbacks across different objects can be checked and
// not just their number.
std::vector<std::string> gLog;

// Logs "self.enter(other)" and "self.exit(other)"; optional actions run inside the callbacks.
class Recorder : public Behaviour {
public:
    // Either may be empty. They run after the callback was counted and logged, so an action that
    // throws or destroys an object still leaves its entry behind.
    std::function<void(Collider2D*)> onEnter, onExit;
    int enters = 0, exits = 0;

    void onTriggerEnter2D(Collider2D* other) override {
        ++enters;
        gLog.push_back(name() + ".enter(" + other->name() + ")");
        if (onEnter) onEnter(other);
    }
    void onTriggerExit2D(Collider2D* other) override {
        ++exits;
        gLog.push_back(name() + ".exit(" + other->name() + ")");
        if (onExit) onExit(other);
    }
};

using Log = std::vector<std::string>;

class Triggers : public engine::testing::EngineFixture {
protected:
    Triggers() {
        // The log is global and outlives a test, so entries left by an earlier test, such as exits
        // nobody took, must go first.
        gLog.clear();
        Layers::reset();
    }
    ~Triggers() override { Layers::reset(); }

public:
    // Public, as are the helpers below it, because free functions and the lambdas in the parameter
    // lists call them from outside the fixture. Every object gets a Recorder, so both sides of a
    // pair write to the log unless a test disables one.
    static GameObject* object(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(at);
        go->addComponent<Recorder>();
        return go;
    }
    static BoxCollider2D* box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, bool trigger = false) {
        auto* c = object(name, at)->addComponent<BoxCollider2D>();
        c->setSize(size);
        // Size and trigger flag are set before any frame runs, so the first pass sees the finished
        // collider.
        c->setIsTrigger(trigger);
        return c;
    }
    static CircleCollider2D* circle(const std::string& name, Vector2 at, float radius = 0.5f, bool trigger = false) {
        auto* c = object(name, at)->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    static Recorder* rec(Component* c) { return c->getComponent<Recorder>(); }

protected:
    // The exchange leaves an empty log behind. A call whose result is ignored therefore serves to
    // drop events a test does not care about.
    static Log take() { return std::exchange(gLog, {}); }
};

// ---------------------------------------------------------------- moving across

struct CrossingCase {
    const char* name;
    // Functions and not colliders, because the parameters are made before a fixture and its engine
    // exist; the test body calls them.
    std::function<Collider2D*()> makeStill;   // the trigger, around the origin
    std::function<Collider2D*()> makeMoving;  // the body that moves along x at height y
    float y;
    // Measured on the x of the moving object, so both shapes' half widths are in it: two unit
    // boxes give -1 to 1.
    float lo, hi;  // the open interval of x where the two overlap
};

// GoogleTest picks this function up by its name and signature and prints the case name in place of
// raw bytes.
void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class Crossing : public Triggers, public ::testing::WithParamInterface<CrossingCase> {};

// Moves one shape past the other in steps of 0.1 and notes the first x after which an enter and an
// exit were heard. Both must fall within one step of the worked-out interval, and the final counts
// catch a second enter or exit anywhere on the way.
TEST_P(Crossing, EntersOnceWhereTheShapesMeetAndExitsOnceWhereTheyPart) {
    const CrossingCase& c = GetParam();
    Collider2D* still = c.makeStill();
    Collider2D* moving = c.makeMoving();
    float enterX = NAN, exitX = NAN;
    for (int k = 0; k <= 80; ++k) {
        // Runs from -4.05 to 3.95. The extra 0.05 keeps the samples off limits such as -1 or 0.9,
        // where the shapes would just touch and rounding would decide. With limits -1 and 1 the
        // enter is seen at -0.95 and the exit at 1.05.
        float x = -4.05f + 0.1f * static_cast<float>(k);
        moving->transform()->setPosition({x, c.y});
        step();
        // NAN stands for "not seen yet", so only the first frame with the count at 1 is kept.
        if (rec(still)->enters == 1 && std::isnan(enterX)) enterX = x;
        if (rec(still)->exits == 1 && std::isnan(exitX)) exitX = x;
    }
    for (Collider2D* side : {still, moving}) {
        EXPECT_EQ(rec(side)->enters, 1) << side->name();
        EXPECT_EQ(rec(side)->exits, 1) << side->name();
    }
    EXPECT_GT(enterX, c.lo);
    EXPECT_LE(enterX, c.lo + 0.1f);
    EXPECT_GE(exitX, c.hi);
    EXPECT_LT(exitX, c.hi + 0.1f);
}

// Scale 2 makes the half width 1; with the mover's 0.5 they meet within 1.5 of the origin.
Collider2D* scaledBox() {
    auto* c = Triggers::box("still", {0, 0}, {1, 1}, true);
    c->transform()->setLocalScale({2, 1, 1});
    return c;
}
// Passing false to setParent lets the parent's scale act on the circle: radius 0.5 * 3 = 1.5, and
// with the mover's 0.5 the limit is 2.
Collider2D* circleUnderScaledParent() {
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setLocalScale({3, 3, 1});
    auto* c = Triggers::circle("still", {0, 0}, 0.5f, true);
    c->transform()->setParent(parent->transform(), false);
    return c;
}
// The scale acts on the offset too: the centre moves to 2 and the box spans 1 to 3, so the mover
// meets it from 0.5 to 3.5.
Collider2D* offsetScaledBox() {
    auto* c = Triggers::box("still", {0, 0}, {1, 1}, true);
    c->setOffset({1, 0});
    c->transform()->setLocalScale({2, 1, 1});
    return c;
}
// A negative scale mirrors the offset to -1 while the box keeps a real width. It spans -1.5 to
// -0.5, which gives limits -2 and 0.
Collider2D* flippedOffsetBox() {
    auto* c = Triggers::box("still", {0, 0}, {1, 1}, true);
    c->setOffset({1, 0});
    c->transform()->setLocalScale({-1, 1, 1});
    return c;
}
// Its corner points along x at 0.7071 from the centre; adding the mover's 0.5 gives 1.2071.
Collider2D* turnedBox() {
    auto* c = Triggers::box("still", {0, 0}, {1, 1}, true);
    c->transform()->setEulerAngles({0, 0, 45});
    return c;
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Crossing,
    ::testing::Values(
        CrossingCase{"BoxBox", [] { return Triggers::box("still", {0, 0}, {1, 1}, true); },
                     [] { return Triggers::box("moving", {-9, 0}); }, 0, -1, 1},
        CrossingCase{"BoxBoxHigh", [] { return Triggers::box("still", {0, 0}, {1, 1}, true); },
                     [] { return Triggers::box("moving", {-9, 0}); }, 0.8f, -1, 1},
        // Past the box's corner the circle must come closer: sqrt(0.5^2 - 0.3^2) = 0.4 beyond the side.
        CrossingCase{"CircleBoxHigh", [] { return Triggers::box("still", {0, 0}, {1, 1}, true); },
                     [] { return Triggers::circle("moving", {-9, 0}); }, 0.8f, -0.9f, 0.9f},
        CrossingCase{"CircleCircleHigh", [] { return Triggers::circle("still", {0, 0}, 0.5f, true); },
                     [] { return Triggers::circle("moving", {-9, 0}); }, 0.8f, -0.6f, 0.6f},
        CrossingCase{"TriggerMeetsTrigger", [] { return Triggers::circle("still", {0, 0}, 0.5f, true); },
                     [] { return Triggers::circle("moving", {-9, 0}, 0.5f, true); }, 0, -1, 1},
        CrossingCase{"ScaledBox", scaledBox, [] { return Triggers::box("moving", {-9, 0}); }, 0, -1.5f, 1.5f},
        CrossingCase{"CircleUnderScaledParent", circleUnderScaledParent,
                     [] { return Triggers::circle("moving", {-9, 0}); }, 0, -2, 2},
        CrossingCase{"OffsetScaledBox", offsetScaledBox, [] { return Triggers::box("moving", {-9, 0}); }, 0, 0.5f,
                     3.5f},
        CrossingCase{"FlippedOffsetBox", flippedOffsetBox, [] { return Triggers::box("moving", {-9, 0}); }, 0, -2,
                     0},
        // A square turned 45 degrees reaches sqrt(0.5) along x.
        CrossingCase{"TurnedBox", turnedBox, [] { return Triggers::box("moving", {-9, 0}); }, 0, -1.2071f,
                     1.2071f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ShapesMeetExactlyWithNoSkin) {
    // Box2D pads polygons for its solver; a trigger must not reach past its own box.
    box("range", {0, 0}, {1, 1}, true);
    // The half widths add up to 1, leaving a gap of 0.004. The ring's radius and the box's half
    // height add up to 1.5, leaving the same gap above.
    auto* near = box("near", {1.004f, 0});
    auto* ring = circle("ring", {0, 1.504f}, 1, false);
    step();
    EXPECT_TRUE(take().empty());
    near->transform()->setPosition({0.996f, 0});
    ring->transform()->setPosition({0, 1.496f});
    step();
    // Both now reach 0.004 into the range. The range was made first, so it leads in both pairs,
    // and near comes before ring.
    EXPECT_EQ(take(), (Log{"range.enter(near)", "near.enter(range)", "range.enter(ring)", "ring.enter(range)"}));
}

TEST_F(Triggers, BoxResizedAtRunTimeMeetsFromTheNextPass) {
    auto* range = box("range", {0, 0}, {1, 1}, true);
    box("body", {1.5f, 0});
    step();
    EXPECT_TRUE(take().empty());
    range->setSize({2.2f, 1});  // half width 1.1 passes the body's near side at 1
    // The setter itself calls nobody; the new size is compared with other colliders when a pass
    // runs.
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_EQ(take(), (Log{"range.enter(body)", "body.enter(range)"}));
    range->setSize({1, 1});
    step();
    EXPECT_EQ(take(), (Log{"range.exit(body)", "body.exit(range)"}));
}

// Pairs of colliders that stay put keep their last answers: every change to what a pair test reads, with
// nothing moving, is seen at the next pass.
TEST_F(Triggers, AStillPairIsTestedAgainWhenAnythingItsTestReadsChanges) {
    // One way to change the outcome of a pair test without a frame of movement. The pair is made,
    // left alone until it has settled, changed once, and must then report exactly one enter or
    // exit per side.
    struct Case {
        const char* name;
        std::function<std::pair<Collider2D*, Collider2D*>()> make;  // range, body
        std::function<void(Collider2D* range, Collider2D* body)> change;
        // Gives the starting state as well: before the change the pair must be in the opposite
        // one.
        bool meetsAfter;
    };
    // A thin bar of length 2. The body at (0.8, 0.46) lies 0.92 from the centre at about 30
    // degrees, so the bar covers it when turned by 30 and is far from it when turned by -30.
    auto bar = [](float degrees) {
        auto* c = box("range", {0, 0}, {2, 0.1f}, true);
        c->transform()->setEulerAngles({0, 0, degrees});
        return c;
    };
    const std::vector<Case> cases{
        // Turned either way the bar has the very same bounds; only its turn tells them apart.
        {"bar turned the other way", [&] { return std::pair{bar(-30), circle("body", {0.8f, 0.46f}, 0.1f)}; },
         [](Collider2D* r, Collider2D*) { r->transform()->setEulerAngles({0, 0, 30}); }, true},
        {"circle grown in place", [] { return std::pair{circle("range", {0, 0}, 0.5f, true), box("body", {1.5f, 0})}; },
         [](Collider2D* r, Collider2D*) { static_cast<CircleCollider2D*>(r)->setRadius(1.2f); }, true},
        {"offset moved onto it", [] { return std::pair{box("range", {0, 0}, {1, 1}, true), box("body", {1.8f, 0})}; },
         [](Collider2D* r, Collider2D*) { r->setOffset({1, 0}); }, true},
        {"both put on one body",
         [] {
             // The holder starts without a Rigidbody2D, so its two children are separate and
             // overlap. Adding one to the holder later makes both colliders part of the same body,
             // and those do not meet, so this case ends with an exit.
             GameObject* holder = GameObject::create("holder");
             auto* r = box("range", {0, 0}, {1, 1}, true);
             auto* b = box("body", {0.5f, 0});
             r->transform()->setParent(holder->transform());
             b->transform()->setParent(holder->transform());
             return std::pair<Collider2D*, Collider2D*>{r, b};
         },
         [](Collider2D* r, Collider2D*) {
             r->transform()->parent()->gameObject()->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [range, body] = c.make();
        // Several passes without a change let the pair become one whose last answer is kept; the
        // change must break into exactly that state.
        step(3);
        ASSERT_EQ(range->isTouching(body), !c.meetsAfter);
        take();
        c.change(range, body);
        step();
        EXPECT_EQ(range->isTouching(body), c.meetsAfter);
        EXPECT_EQ(take(), c.meetsAfter ? (Log{"range.enter(body)", "body.enter(range)"})
                                       : (Log{"range.exit(body)", "body.exit(range)"}));
        // The change has to be reported once; a pass that keeps finding it new would write again
        // here.
        step(2);
        EXPECT_TRUE(take().empty());
        // Range and body may hang under one shared parent, so the topmost objects are collected
        // without repeats and each is destroyed a single time.
        std::vector<GameObject*> roots;
        for (Collider2D* x : {range, body}) {
            Transform* root = x->transform();
            while (root->parent()) root = root->parent();
            if (std::find(roots.begin(), roots.end(), root->gameObject()) == roots.end())
                roots.push_back(root->gameObject());
        }
        for (GameObject* root : roots) Object::destroyImmediate(root);
        // Destroying an overlapping pair raises exits, which must not leak into the log of the
        // next case.
        take();
    }
}

TEST_F(Triggers, ScalingAnAttackRangeBringsBodiesIn) {
    auto* range = circle("range", {0, 0}, 0.5f, true);
    box("body", {3, 0});
    step();
    range->transform()->setLocalScale({6, 6, 6});  // radius 3 reaches the body's near side at 2.5
    // The range only grew and nothing changed position, so the enter shows that a changed scale
    // alone is noticed by the pass.
    step();
    EXPECT_EQ(take(), (Log{"range.enter(body)", "body.enter(range)"}));
}

TEST_F(Triggers, TwoBodiesThatAreNotTriggersReportNothing) {
    box("a", {0, 0});
    auto* b = box("b", {0.2f, 0});
    step(3);
    EXPECT_TRUE(take().empty());
    // Asking about a null collider is allowed and answers false.
    EXPECT_FALSE(b->isTouching(nullptr));
}

// ---------------------------------------------------------------- switching on and off

struct SwitchCase {
    const char* name;
    std::function<void(Collider2D*, bool)> set;  // turns the trigger's presence on or off
    // False where the whole object goes inactive: its recorder goes with the collider and hears
    // nothing. Disabling just the collider leaves the recorder on, so it hears its own exit.
    bool ownObjectHearsExit;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class Switching : public Triggers, public ::testing::WithParamInterface<SwitchCase> {};

// Switches the same trigger off and on in three ways and checks when the events come. Off raises
// its exits inside the call itself, on waits for the next pass. The parent has a recorder too, yet
// its name never shows up in the log: a child's events stay on the child.
TEST_P(Switching, OnOverAnOverlapEntersNextPassAndOffExitsAtOnce) {
    const SwitchCase& c = GetParam();
    auto* body = box("body", {0, 0});
    GameObject* holder = GameObject::create("holder");
    holder->addComponent<Recorder>();
    auto* t = box("range", {0.3f, 0}, {1, 1}, true);
    t->transform()->setParent(holder->transform());
    step();
    ASSERT_EQ(take(), (Log{"body.enter(range)", "range.enter(body)"}));

    c.set(t, false);
    // The body was made first, so its line leads; the range's line follows only in the case where
    // its recorder is still active.
    Log expected{"body.exit(range)"};
    if (c.ownObjectHearsExit) expected.push_back("range.exit(body)");
    EXPECT_EQ(take(), expected);
    EXPECT_FALSE(t->isTouching(body));
    step(2);
    EXPECT_TRUE(take().empty());

    c.set(t, true);
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_EQ(take(), (Log{"body.enter(range)", "range.enter(body)"}));
    EXPECT_TRUE(t->isTouching(body));
    EXPECT_TRUE(body->isTouching(t));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Switching,
    ::testing::Values(SwitchCase{"Component", [](Collider2D* t, bool on) { t->setEnabled(on); }, true},
                      SwitchCase{"Object", [](Collider2D* t, bool on) { t->gameObject()->setActive(on); }, false},
                      SwitchCase{"Parent",
                                 [](Collider2D* t, bool on) { t->transform()->parent()->gameObject()->setActive(on); },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The destroyed object's own recorder stays silent, but the survivor is called during destroy and
// can still read the name of the object that is leaving.
TEST_F(Triggers, DestroyedColliderExitsAtOnceWithItselfAsOther) {
    auto* range = box("range", {0, 0}, {1, 1}, true);
    auto* body = box("body", {0.5f, 0});
    step();
    take();
    std::string seen;
    rec(range)->onExit = [&](Collider2D* other) { seen = other->gameObject()->name(); };
    Object::destroy(body->gameObject());
    EXPECT_EQ(take(), (Log{"range.exit(body)"}));
    EXPECT_EQ(seen, "body");
    step(2);
    EXPECT_TRUE(take().empty());
    // A destroyed collider must leave no pair behind, or later passes would work on a collider
    // that is gone.
    EXPECT_EQ(Physics2D::instance().contactCount(), 0u);
}

// Destroys the collider and not its object, so the recorder next to it lives on and both sides
// hear the exit.
TEST_F(Triggers, DestroyingTheColliderComponentAloneLetsItsObjectHearTheExit) {
    auto* range = box("range", {0, 0}, {1, 1}, true);
    box("body", {0.5f, 0});
    step();
    take();
    Object::destroy(range);
    EXPECT_EQ(take(), (Log{"range.exit(body)", "body.exit(range)"}));
}

// A damage window kept open for n passes over a body hits it exactly once.
class DamageWindow : public Triggers, public ::testing::WithParamInterface<int> {};

// Even a window of a single pass must be seen, and a longer one must not report again. The
// parameter is the number of passes between switching on and off.
TEST_P(DamageWindow, IsNeverMissedAndReportsOneEnterAndOneExit) {
    auto* body = box("body", {0, 0});
    auto* blast = circle("blast", {0.4f, 0}, 0.3f, true);
    // Switched off before the first pass, so the overlap already present at creation is not
    // entered early.
    blast->setEnabled(false);
    step();
    blast->setEnabled(true);
    step(GetParam());
    blast->setEnabled(false);
    step(3);
    EXPECT_EQ(rec(body)->enters, 1);
    EXPECT_EQ(rec(body)->exits, 1);
    EXPECT_EQ(take(), (Log{"body.enter(blast)", "blast.enter(body)", "body.exit(blast)", "blast.exit(body)"}));
}

INSTANTIATE_TEST_SUITE_P(Frames, DamageWindow, ::testing::Values(1, 2, 3));

TEST_F(Triggers, WindowToggledByTheObjectInItsOwnUpdateIsSeenByTheNextPass) {
    // The window opens in update and closes two updates later: the passes between see it.
    struct Window : Behaviour {
        // Set by the test right after the component is added, before any frame runs; update uses
        // it from its second call on.
        GameObject* blast = nullptr;
        int frame = 0;
        void update() override {
            ++frame;
            if (frame == 2) blast->setActive(true);
            if (frame == 4) blast->setActive(false);
        }
    };
    box("body", {0, 0});
    GameObject* blast = circle("blast", {0, 0}, 0.3f, true)->gameObject();
    blast->setActive(false);
    GameObject::create("window")->addComponent<Window>()->blast = blast;
    step(8);
    // No exit line for the blast: the window deactivates its whole object, and its recorder with
    // it.
    EXPECT_EQ(take(), (Log{"body.enter(blast)", "blast.enter(body)", "body.exit(blast)"}));
}

// ---------------------------------------------------------------- order, and changes made by callbacks

TEST_F(Triggers, EntersOfOneTriggerOverThreeBodiesComeInTheBodiesCreationOrder) {
    auto* second = box("second", {-0.5f, 0});
    circle("range", {0, 0}, 2, true);
    auto* first = box("first", {0.5f, 0});
    auto* third = box("third", {0, 0.5f});
    // A disabled recorder hears nothing, which leaves just the range's own lines to compare.
    for (Collider2D* c : {second, first, third}) rec(c)->setEnabled(false);
    // Registration order differs from creation order: only creation order counts.
    for (Collider2D* c : {third, first, second}) c->setEnabled(false);
    for (Collider2D* c : {third, first, second}) c->setEnabled(true);
    step();
    EXPECT_EQ(take(), (Log{"range.enter(second)", "range.enter(first)", "range.enter(third)"}));
}

TEST_F(Triggers, ExitsOfAPassComeBeforeItsEnters) {
    // Made so that the entering pair sorts before the leaving one.
    auto* range = box("range", {0, 0}, {1, 1}, true);
    // Made before the body that leaves, so by creation order alone its enter would be logged ahead
    // of the other's exit.
    auto* coming = box("coming", {5, 0});
    auto* leaving = box("leaving", {0.5f, 0});
    rec(leaving)->setEnabled(false);
    rec(coming)->setEnabled(false);
    step();
    take();
    // One body leaves and another arrives between the same two passes, so a single pass has both
    // an exit and an enter to report.
    leaving->transform()->setPosition({5, 5});
    coming->transform()->setPosition({-0.5f, 0});
    step();
    EXPECT_EQ(take(), (Log{"range.exit(leaving)", "range.enter(coming)"}));
    (void)range;
}

struct RemovalCase {
    const char* name;
    std::function<void(GameObject*)> remove;
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemovedInCallback : public Triggers, public ::testing::WithParamInterface<RemovalCase> {};

// All three pairs are found by the same pass, and b2 is removed while b1 is being reported. The
// pair with b2 is then dropped for both sides, and because its enter was never sent, no exit may
// follow. The pair with b3 after it must still be reported.
TEST_P(RemovedInCallback, ABodyRemovedBeforeItsTurnIsNeverEnteredNorExited) {
    auto* range = circle("range", {0, 0}, 2, true);
    auto* b1 = box("b1", {-0.5f, 0});
    auto* b2 = box("b2", {0, 0});
    auto* b3 = box("b3", {0.5f, 0});
    // Taken beforehand, because the collider itself may be gone after the removal.
    GameObject* doomed = b2->gameObject();
    rec(range)->onEnter = [&](Collider2D* other) {
        // Acts on the first enter alone, so the removal happens once and before b2's turn.
        if (other == b1) GetParam().remove(doomed);
    };
    step();
    EXPECT_EQ(take(), (Log{"range.enter(b1)", "b1.enter(range)", "range.enter(b3)", "b3.enter(range)"}));
    EXPECT_EQ(rec(range)->exits, 0);
    step();
    EXPECT_TRUE(take().empty());
    (void)b3;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RemovedInCallback,
    ::testing::Values(RemovalCase{"Destroy", [](GameObject* g) { Object::destroy(g); }},
                      RemovalCase{"DestroyImmediate", [](GameObject* g) { Object::destroyImmediate(g); }},
                      RemovalCase{"Deactivate", [](GameObject* g) { g->setActive(false); }},
                      RemovalCase{"DisableCollider",
                                  [](GameObject* g) { g->getComponent<Collider2D>()->setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The shot overlaps both bodies in the same pass. Destroying itself at b1 cancels the pair with
// b2, and its own exit goes unheard since its recorder leaves with it.
TEST_F(Triggers, AProjectileDestroyingItselfOnItsFirstHitHitsOnlyTheFirstReported) {
    auto* b1 = box("b1", {-0.3f, 0});
    auto* b2 = box("b2", {0.3f, 0});
    auto* shot = circle("shot", {0, 0}, 1, true);
    rec(b1)->setEnabled(false);
    rec(b2)->setEnabled(false);
    rec(shot)->onEnter = [&](Collider2D* other) {
        if (other->compareTag("Enemy")) Object::destroy(shot->gameObject());
    };
    // Tags may be set after the action is installed, since the action reads them when the callback
    // runs.
    b1->gameObject()->setTag("Enemy");
    b2->gameObject()->setTag("Enemy");
    step();
    EXPECT_EQ(take(), (Log{"shot.enter(b1)"}));
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(Triggers, ExitRaisedInsideAnEnterWaitsUntilThatEnterReachedEveryone) {
    // The range's first listener destroys the body; the second listener must still hear the enter first.
    auto* range = box("range", {0, 0}, {1, 1}, true);
    // A second listener on the same object, so one event has two receivers and the first can act
    // in between.
    auto* second = range->gameObject()->addComponent<Recorder>();
    auto* body = box("body", {0.5f, 0});
    rec(body)->setEnabled(false);
    // The destroy call raises the exit while the enter is still being handed out. Sent at once, it
    // would reach the second listener as exit before enter.
    rec(range)->onEnter = [&](Collider2D* other) { Object::destroy(other->gameObject()); };
    std::vector<std::string> secondHeard;
    second->onEnter = [&](Collider2D*) { secondHeard.push_back("enter"); };
    second->onExit = [&](Collider2D*) { secondHeard.push_back("exit"); };
    step();
    EXPECT_EQ(secondHeard, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(Triggers, ColliderEnabledByACallbackEntersAtTheNextPass) {
    auto* range = box("range", {0, 0}, {1, 1}, true);
    box("body", {0.5f, 0});
    auto* late = box("late", {-0.5f, 0});
    late->setEnabled(false);
    // Late overlaps the range already, but the pass that is being reported was worked out without
    // it. It must not slip into that pass, and the next one has to find it.
    rec(range)->onEnter = [&](Collider2D*) { late->setEnabled(true); };
    step();
    EXPECT_EQ(take(), (Log{"range.enter(body)", "body.enter(range)"}));
    step();
    EXPECT_EQ(take(), (Log{"range.enter(late)", "late.enter(range)"}));
}

TEST_F(Triggers, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
    std::vector<std::string> errors;
    Debug::setSink([&](LogType type, std::string_view text) {
        // Keeps exceptions only, so that other log messages cannot change the count checked at the
        // end.
        if (type == LogType::Exception) errors.emplace_back(text);
    });
    // The exception must reach the sink even while Debug is switched off, as the expected count of
    // one shows.
    Debug::setEnabled(false);
    auto* range = box("range", {0, 0}, {1, 1}, true);
    box("body", {0.5f, 0});
    // The recorder logs before it runs the action, so range.enter(body) is in the log although the
    // callback throws.
    rec(range)->onEnter = [](Collider2D*) { throw std::runtime_error("boom"); };
    step();
    // The sink refers to the local list of errors, so it has to be taken out before the test
    // returns.
    Debug::setSink(nullptr);
    Debug::setEnabled(true);
    EXPECT_EQ(take(), (Log{"range.enter(body)", "body.enter(range)"}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Triggers, ListenersSeeTheOtherObjectsTagToTellBodiesFromRanges) {
    // Ranges overlap ranges; only the tag tells a body apart.
    auto* range = circle("range", {0, 0}, 1, true);
    auto* otherRange = circle("otherRange", {0.5f, 0}, 1, true);
    auto* hero = box("hero", {0.5f, 0});
    hero->gameObject()->setTag("Hero");
    std::vector<std::string> bodies;
    rec(range)->onEnter = [&](Collider2D* other) {
        if (other->gameObject()->compareTag("Hero")) bodies.push_back(other->name());
    };
    step();
    EXPECT_EQ(bodies, (std::vector<std::string>{"hero"}));
    // Counts the other range and the hero: both were entered, and the tag alone told them apart.
    EXPECT_EQ(rec(range)->enters, 2);
    (void)otherRange;
}

// A pair's trigger flags and layers may change while it overlaps; each change is seen at the next pass,
// and one undone before that pass changes nothing.
struct FlagStep {
    // Runs between two passes and may change flags, layers or the enabled state of either
    // collider.
    std::function<void(Collider2D* body, Collider2D* range)> change;
    // Exits raised inside the change itself are not in here; they are dropped before the step.
    Log reports;  // of the pass after the change
    bool touching;
};

TEST_F(Triggers, TriggerAndLayerChangesOverAnOverlapCountFromTheNextPass) {
    const int apart = Layers::add("Apart");
    // An empty mask keeps this layer from meeting any layer, the default one included.
    Physics2D::setLayerCollisionMask(apart, 0);
    auto off = [](Collider2D* c) { c->setIsTrigger(false); };
    auto on = [](Collider2D* c) { c->setIsTrigger(true); };
    // The body comes first in both lists because each case creates it before the range.
    const Log exits{"body.exit(range)", "range.exit(body)"};
    const Log enters{"body.enter(range)", "range.enter(body)"};
    const std::vector<std::pair<const char*, std::vector<FlagStep>>> cases{
        {"range switched off, then on",
         {{[&](Collider2D*, Collider2D* r) { off(r); }, exits, false},
          {[](Collider2D*, Collider2D*) {}, {}, false},
          {[&](Collider2D*, Collider2D* r) { on(r); }, enters, true}}},
        {"switched off and on again before the pass",
         {{[&](Collider2D*, Collider2D* r) {
               off(r);
               on(r);
           },
           {},
           true},
          {[&](Collider2D*, Collider2D* r) { off(r); }, exits, false}}},
        {"the body made a trigger too",
         {{[&](Collider2D* b, Collider2D*) { on(b); }, {}, true},
          {[&](Collider2D*, Collider2D* r) { off(r); }, {}, true},
          {[&](Collider2D* b, Collider2D*) { off(b); }, exits, false}}},
        {"two bodies, then one made a trigger",
         {{[&](Collider2D*, Collider2D* r) { off(r); }, exits, false},
          {[](Collider2D*, Collider2D*) {}, {}, false},
          {[&](Collider2D* b, Collider2D*) { on(b); }, enters, true}}},
        {"a layer that meets nothing, then back",
         {{[=](Collider2D* b, Collider2D*) { b->gameObject()->setLayer(apart); }, exits, false},
          {[](Collider2D* b, Collider2D*) { b->gameObject()->setLayer(0); }, enters, true}}},
        {"a layer changed and back before the pass",
         {{[=](Collider2D* b, Collider2D*) {
               b->gameObject()->setLayer(apart);
               b->gameObject()->setLayer(0);
           },
           {},
           true}}},
        {"switched off in its own enter",
         {{[](Collider2D* b, Collider2D* r) {
               // Switching the collider off ends the pair, so the next pass enters it afresh and
               // runs the action set below. That action clears the trigger flag during the enter;
               // the pair still counts as touching after that pass, and the exit follows in the
               // next.
               b->setEnabled(false);
               b->setEnabled(true);
               rec(r)->onEnter = [r](Collider2D*) { r->setIsTrigger(false); };
           },
           enters,
           true},
          {[](Collider2D*, Collider2D*) {}, exits, false}}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        auto* body = box("body", {0, 0});
        auto* range = box("range", {0.3f, 0}, {1, 1}, true);
        // Every case starts from a new pair that overlaps and has been entered, so its steps need
        // not depend on what the case before left.
        step();
        ASSERT_EQ(take(), enters);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            steps[i].change(body, range);
            take();  // a collider switched off and on reports its exit at once
            step();
            EXPECT_EQ(take(), steps[i].reports);
            EXPECT_EQ(range->isTouching(body), steps[i].touching);
            EXPECT_EQ(body->isTouching(range), steps[i].touching);
        }
        // Both objects go, along with any action a step put on a recorder, and the exits this
        // raises are taken out before the next case.
        for (GameObject* go : {body->gameObject(), range->gameObject()}) Object::destroyImmediate(go);
        take();
    }
}

// ---------------------------------------------------------------- who may meet whom

TEST_F(Triggers, LayerMatrixDecidesWhichLayersMeet) {
    int heroShot = Layers::add("HeroShot");
    int enemy = Layers::add("EnemyBody");
    int hero = Layers::add("HeroBody");
    // Given for one order of the two layers but valid for both, which the check with the arguments
    // swapped confirms below.
    Physics2D::ignoreLayerCollision(heroShot, hero);
    auto* shot = circle("shot", {0, 0}, 1, true);
    shot->gameObject()->setLayer(LayerMask::nameToLayer("HeroShot"));
    auto* e = box("enemy", {0.5f, 0});
    e->gameObject()->setLayer(enemy);
    auto* h = box("hero", {-0.5f, 0});
    h->gameObject()->setLayer(hero);
    rec(e)->setEnabled(false);
    rec(h)->setEnabled(false);
    step();
    // Both bodies overlap the shot; the hero is left out purely because of its layer.
    EXPECT_EQ(take(), (Log{"shot.enter(enemy)"}));
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(hero, heroShot));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(enemy, heroShot));

    // Changing the matrix or an object's layer over an overlap takes effect at the next pass.
    Physics2D::ignoreLayerCollision(heroShot, enemy);
    step();
    EXPECT_EQ(take(), (Log{"shot.exit(enemy)"}));
    // The hero joins a layer the shot ignores by now as well, so the move changes nothing yet.
    h->gameObject()->setLayer(enemy);
    step();
    EXPECT_TRUE(take().empty());
    // Replaces the shot's whole mask with the enemy layer. Both bodies are on that layer now, so
    // both enter, in the order they were made.
    Physics2D::setLayerCollisionMask(heroShot, LayerMask::getMask("EnemyBody"));
    step();
    EXPECT_EQ(take(), (Log{"shot.enter(enemy)", "shot.enter(hero)"}));
    // Writing the mask of one layer updates the other side too: the enemy layer's mask has the
    // shot's bit set again.
    EXPECT_EQ(Physics2D::getLayerCollisionMask(enemy) & (1 << heroShot), 1 << heroShot);
}

TEST_F(Triggers, LayerMatrixRejectsLayersOutOfRange) {
    EXPECT_THROW(Physics2D::ignoreLayerCollision(-1, 0), std::invalid_argument);
    // Reading checks the range as strictly as writing does; 32 is one past the last layer.
    EXPECT_THROW(Physics2D::getIgnoreLayerCollision(0, 32), std::invalid_argument);
    EXPECT_THROW(Physics2D::setLayerCollisionMask(40, 0), std::invalid_argument);
}

TEST_F(Triggers, ObjectOnALayerOutOfRangeMeetsNothing) {
    auto* range = box("range", {0, 0}, {1, 1}, true);
    box("body", {0.5f, 0});
    // An unknown name gives -1, and setLayer takes it without an error. The collider then has no
    // place in the layer matrix and pairs with nobody, although it overlaps the body.
    range->gameObject()->setLayer(LayerMask::nameToLayer("NoSuchLayer"));
    step();
    EXPECT_TRUE(take().empty());
}

// Range and box share an object, and the part's box hangs below the same Rigidbody2D. Neither
// counts as a meeting, although all three overlap and one is a trigger.
TEST_F(Triggers, CollidersOfOneObjectOrOneBodyNeverMeet) {
    GameObject* unit = object("unit", {0, 0});
    unit->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    auto* range = unit->addComponent<CircleCollider2D>();
    range->setIsTrigger(true);
    unit->addComponent<BoxCollider2D>();  // the body on the same object
    GameObject* part = object("part", {0, 0});
    part->transform()->setParent(unit->transform());
    part->addComponent<BoxCollider2D>();  // a child collider on the same body
    step(2);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(part->getComponent<Collider2D>()->attachedRigidbody(), unit->getComponent<Rigidbody2D>());

    // Taken off the body, the child meets the range.
    part->transform()->setParent(nullptr);
    Object::destroy(unit->getComponent<Rigidbody2D>());
    step();
    // A single pair is reported: the range with the part. The range and the box on the unit still
    // share an object, and the unit's box and the part are both no triggers.
    EXPECT_EQ(take(), (Log{"unit.enter(part)", "part.enter(unit)"}));
}

TEST_F(Triggers, BodyThatStopsBeingSimulatedLeavesAtTheNextPass) {
    box("range", {0, 0}, {1, 1}, true);
    auto* b = box("body", {0.5f, 0});
    auto* body = b->gameObject()->addComponent<Rigidbody2D>();
    step();
    take();
    // The collider stays enabled; the simulated flag of its body alone takes it out of the pass
    // and brings it back.
    body->setSimulated(false);
    step();
    EXPECT_EQ(take(), (Log{"range.exit(body)", "body.exit(range)"}));
    body->setSimulated(true);
    step();
    EXPECT_EQ(take(), (Log{"range.enter(body)", "body.enter(range)"}));
}

TEST_F(Triggers, BodyMovesByItsVelocityBeforeThePass) {
    box("range", {1.05f, 0}, {1, 1}, true);
    auto* b = box("body", {-1, 0});
    rec(b)->setEnabled(false);
    auto* body = b->gameObject()->addComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    body->setVelocity({12, 0});  // 0.1 per frame at 120 fps
    step(10);                    // 0.05 short of the range
    EXPECT_NEAR(b->transform()->position().x, 0, 1e-4);
    EXPECT_EQ(take(), Log{});
    // Step 11 moves the body to x = 0.1, so its side at 0.6 passes the range's side at 0.55. The
    // enter comes in that very step, which shows that bodies move before the pass looks.
    step();
    EXPECT_EQ(take(), (Log{"range.enter(body)"}));
    body->setBodyType(RigidbodyType2D::Static);
    step(5);
    // The velocity was never cleared, but a static body ignores it and stays where step 11 left
    // it.
    EXPECT_NEAR(b->transform()->position().x, 0.1f, 1e-4);
}

TEST_F(Triggers, CollidersReplacedBetweenPassesEnterOnce) {
    // Pooled shots come and go within a frame; each new one is entered once, never twice.
    auto* body = box("body", {0, 0});
    for (int round = 0; round < 3; ++round) {
        auto* gone = circle("gone", {0, 0}, 0.5f, true);
        // Made and destroyed with no pass in between, so it must leave no enter and no exit on the
        // body.
        Object::destroy(gone->gameObject());
        auto* shot = circle("shot", {0, 0}, 0.5f, true);
        // Switching off and on within the frame registers the collider a second time, which must
        // not produce a second enter.
        shot->setEnabled(false);
        shot->setEnabled(true);
        step();
        EXPECT_EQ(rec(body)->enters, round + 1);
        Object::destroy(shot->gameObject());
        step();
    }
    // Three rounds give three exits, all from the shots that were really entered.
    EXPECT_EQ(rec(body)->exits, 3);
}

TEST_F(Triggers, CollidersMadeFromATemplateEnterOnceTheyArePlaced) {
    box("body", {5, 5});
    // The builder makes its circle at the origin, far from the body at (5, 5), so the enter can
    // only come from the position given to instantiate.
    TemplateBuilder blast = [] {
        auto* c = Triggers::circle("blast", {0, 0}, 0.5f, true);
        return c->gameObject();
    };
    Object::instantiate(blast, Vector3{5, 5, 0}, Quaternion::identity());
    step();
    EXPECT_EQ(take(), (Log{"body.enter(blast)", "blast.enter(body)"}));
}

}  // namespace
