/*
 * Drives small object trees through creation, activation, reparenting, destruction and frame
 * steps, and compares the order of hook calls with an expected log. Recorder components append to
 * the global gLog, and take() hands over what has gathered and empties it, so an expectation
 * covers just the hooks since the last take(). Tests about later behaviour therefore step once and
 * discard the log first, which gets awake, onEnable and start out of the way. The last part
 * checks, at compile time and in a run, how overridden frame hooks are recognised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> gLog;

// Records every hook as "object.hook"; optional actions run inside chosen hooks.
class Recorder : public Behaviour {
public:
    // Called after the hook has been logged, so whatever an action sets off, such as a destroy,
    // appears behind the hook that caused it.
    std::function<void(Recorder&)> onAwake, onEnabled;

    void awake() override { rec("awake"); if (onAwake) onAwake(*this); }
    void onEnable() override { rec("onEnable"); if (onEnabled) onEnabled(*this); }
    void start() override { rec("start"); }
    void update() override { rec("update"); }
    void onDisable() override { rec("onDisable"); }
    void onDestroy() override { rec("onDestroy"); }

private:
    void rec(const char* hook) { gLog.push_back(name() + "." + hook); }
};

class LifeCycle : public engine::testing::EngineFixture {
protected:
    // The log is a global and outlives a single test, so what an earlier test left must go before
    // the next one records.
    LifeCycle() { gLog.clear(); }

    // a -> b -> c, each with a Recorder
    GameObject* tree(bool active = true) {
        GameObject* a = GameObject::create("a");
        // Must come before the Recorders are added: on an active object, adding one runs awake and
        // onEnable at once. The children need no call of their own, as an inactive parent holds
        // them back too.
        if (!active) a->setActive(false);
        GameObject* b = GameObject::create("b", a->transform());
        GameObject* c = GameObject::create("c", b->transform());
        for (GameObject* g : {a, b, c}) g->addComponent<Recorder>();
        return a;
    }
    std::vector<std::string> take() { return std::exchange(gLog, {}); }
};

using Log = std::vector<std::string>;

// The starts of the whole tree come before the first update: a, b and c start, then a, b and c
// update. The second step shows that start does not come again.
TEST_F(LifeCycle, CreatedActiveWakesAtOnceAndStartsNextFrameBeforeUpdate) {
    tree();
    EXPECT_EQ(take(), (Log{"a.awake", "a.onEnable", "b.awake", "b.onEnable", "c.awake", "c.onEnable"}));
    step();
    EXPECT_EQ(take(), (Log{"a.start", "b.start", "c.start", "a.update", "b.update", "c.update"}));
    step();
    EXPECT_EQ(take(), (Log{"a.update", "b.update", "c.update"}));
}

TEST_F(LifeCycle, CreatedInactiveWakesAtFirstActivationParentFirst) {
    GameObject* a = tree(false);
    EXPECT_EQ(take(), Log{});
    // A frame passes while the tree is inactive, to show that neither start nor update reaches a
    // component that has not been woken.
    step();
    EXPECT_EQ(take(), Log{});
    a->setActive(true);
    EXPECT_EQ(take(), (Log{"a.awake", "a.onEnable", "b.awake", "b.onEnable", "c.awake", "c.onEnable"}));
}

TEST_F(LifeCycle, DeactivateAndReactivateFireOnlyEnableHooks) {
    GameObject* a = tree();
    step();
    take();
    // Child 0 of a is b. Switching b off takes c with it, though c's own flag is untouched, and
    // leaves a running. Switching b on again brings back onEnable for both but no second awake.
    a->transform()->getChild(0)->gameObject()->setActive(false);
    EXPECT_EQ(take(), (Log{"b.onDisable", "c.onDisable"}));
    step();
    EXPECT_EQ(take(), (Log{"a.update"}));
    a->transform()->getChild(0)->gameObject()->setActive(true);
    EXPECT_EQ(take(), (Log{"b.onEnable", "c.onEnable"}));
}

TEST_F(LifeCycle, DisablingAComponentStopsItsUpdatesOnly) {
    GameObject* a = tree();
    step();
    take();
    auto* r = a->getComponent<Recorder>();
    // Acts on the one component, not on its object: b and c, which are below a, go on updating,
    // whereas deactivating a would have stopped them as well.
    r->setEnabled(false);
    EXPECT_EQ(take(), (Log{"a.onDisable"}));
    step();
    EXPECT_EQ(take(), (Log{"b.update", "c.update"}));
    r->setEnabled(true);
    EXPECT_EQ(take(), (Log{"a.onEnable"}));
}

TEST_F(LifeCycle, DestroyingASubtreeRunsChildrenFirstAndFreesAtFrameEnd) {
    GameObject* a = tree();
    step();
    take();
    GameObject* b = a->transform()->getChild(0)->gameObject();
    // These references are taken before the destroy to show that they read as empty straight after
    // it, although the objects are only freed at the end of the frame.
    Ref<GameObject> rb = b;
    Ref<Recorder> rc = b->transform()->getChild(0)->gameObject()->getComponent<Recorder>();
    Object::destroy(b);
    // The deepest object goes first, and each one finishes its onDisable and onDestroy before its
    // parent's begin.
    EXPECT_EQ(take(), (Log{"c.onDisable", "c.onDestroy", "b.onDisable", "b.onDestroy"}));
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    EXPECT_EQ(a->transform()->childCount(), 1);  // still listed until the frame ends
    // Taken after the destroy but before the frame ends, so b and c are still counted. The fall of
    // exactly two shows that their components are not counted as objects.
    std::size_t before = engine().objectCount();
    step();
    EXPECT_EQ(take(), (Log{"a.update"}));
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_EQ(engine().objectCount(), before - 2);
}

TEST_F(LifeCycle, DestroyFromInsideAwakeOrOnEnableIsSafe) {
    struct Case {
        bool inAwake;
        Log expected;
    };
    // Destroyed in awake, x was never enabled, so neither onEnable nor onDisable runs. Destroyed
    // in onEnable, it was, so onDisable comes before onDestroy. The two hooks stay paired in both
    // cases.
    for (const Case& c : {Case{true, {"x.awake", "x.onDestroy"}},
                          Case{false, {"x.awake", "x.onEnable", "x.onDisable", "x.onDestroy"}}}) {
        gLog.clear();
        GameObject* x = GameObject::create("x");
        // Inactive first, so that adding the Recorder runs no hook before its action is set; the
        // activation further down then sets off awake with the action in place.
        x->setActive(false);
        auto* r = x->addComponent<Recorder>();
        auto kill = [](Recorder& self) { Object::destroy(self.gameObject()); };
        (c.inAwake ? r->onAwake : r->onEnabled) = kill;
        Ref<GameObject> ref = x;
        x->setActive(true);
        EXPECT_EQ(take(), c.expected) << (c.inAwake ? "awake" : "onEnable");
        EXPECT_FALSE(ref);
        step();
        // The start that would have been due in this frame must not reach the destroyed component.
        EXPECT_EQ(take(), Log{});
    }
}

TEST_F(LifeCycle, InstantiateUnderAnInactiveParentWaitsForActivation) {
    GameObject* holder = GameObject::create("holder");
    holder->setActive(false);
    // The objects built here are active in themselves, yet their hooks are held back until the
    // builder has returned. The check inside needs an empty log, so hooks from earlier steps have
    // to be taken before an instantiate.
    TemplateBuilder build = [] {
        GameObject* t = GameObject::create("t");
        t->addComponent<Recorder>();
        GameObject::create("u", t->transform())->addComponent<Recorder>();
        EXPECT_EQ(gLog, Log{});  // no hook runs while the template is being built
        return t;
    };
    GameObject* t = Object::instantiate(build, holder->transform());
    EXPECT_EQ(t->transform()->parent(), holder->transform());
    EXPECT_EQ(take(), Log{});
    // Only now do the copy's hooks run, parent before child, just as for a tree created inactive.
    holder->setActive(true);
    EXPECT_EQ(take(), (Log{"t.awake", "t.onEnable", "u.awake", "u.onEnable"}));
    // and under an active parent, hooks run once the whole copy exists
    Object::instantiate(build, holder->transform());
    EXPECT_EQ(take(), (Log{"t.awake", "t.onEnable", "u.awake", "u.onEnable"}));
}

TEST_F(LifeCycle, ObjectMadeDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        // Limits the spawner to one object; without it the second step would add another and its
        // hooks would show up in the log.
        bool done = false;
        void update() override {
            if (done) return;
            done = true;
            GameObject::create("late")->addComponent<Recorder>();
        }
    };
    GameObject::create("spawner")->addComponent<Spawner>();
    step();
    // awake and onEnable run inside the spawner's update, but the new object gets neither start
    // nor update in that frame. Both come in the next one, start first.
    EXPECT_EQ(take(), (Log{"late.awake", "late.onEnable"}));
    step();
    EXPECT_EQ(take(), (Log{"late.start", "late.update"}));
}

TEST_F(LifeCycle, ReparentingUnderInactiveParentDisablesAndBack) {
    GameObject* a = tree();
    GameObject* off = GameObject::create("off");
    off->setActive(false);
    step();
    take();
    GameObject* c = a->transform()->find("b/c")->gameObject();
    ASSERT_NE(c, nullptr);
    // The new parent is inactive, so c is disabled by the move alone: activeInHierarchy turns
    // false while activeSelf stays true. Made a root again, c is enabled without a second awake or
    // start.
    c->transform()->setParent(off->transform());
    EXPECT_EQ(take(), (Log{"c.onDisable"}));
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    c->transform()->setParent(nullptr);
    EXPECT_EQ(take(), (Log{"c.onEnable"}));
}

TEST_F(LifeCycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors, so it has to be reset before the test
    // returns. Other kinds of log message are ignored.
    Debug::setSink([&](LogType t, std::string_view m) {
        if (t == LogType::Exception) errors.emplace_back(m);
    });
    // Created before the Recorder, so that the throw comes ahead of r's update and the log can
    // show that the frame went on past it.
    GameObject::create("t")->addComponent<Thrower>();
    GameObject::create("r")->addComponent<Recorder>();
    step();
    Debug::setSink(nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(take(), (Log{"r.awake", "r.onEnable", "r.start", "r.update"}));
}

// The frame skips an update or lateUpdate only where a type still has the base's empty one: an override is
// called wherever in the hierarchy it is declared and however reachable it is.
struct NoFrameHooks : Behaviour {};
// Declares no update itself; the override comes from Recorder, which leaves lateUpdate alone, so
// only the update flag is expected.
struct InheritedUpdate : Recorder {};
class PrivateLateUpdate : public Behaviour {
    void lateUpdate() override { gLog.push_back(name() + ".lateUpdate"); }
};
class ProtectedUpdate : public Behaviour {
protected:
    void update() override { gLog.push_back(name() + ".update"); }
};
// The second update makes the plain name ambiguous when its address is taken, so recognising the
// override must pick the overload without parameters.
struct OverloadedUpdate : Behaviour {
    void update() override { gLog.push_back(name() + ".update"); }
    void update(int) {}
};
// Compared for equality and not by testing one bit, so a flag set for a hook that is not
// overridden stops the build too.
static_assert(Behaviour::frameHooksOf<NoFrameHooks>() == 0);
static_assert(Behaviour::frameHooksOf<InheritedUpdate>() == Behaviour::kOwnUpdate);
static_assert(Behaviour::frameHooksOf<PrivateLateUpdate>() == Behaviour::kOwnLateUpdate);
static_assert(Behaviour::frameHooksOf<ProtectedUpdate>() == Behaviour::kOwnUpdate);
static_assert(Behaviour::frameHooksOf<OverloadedUpdate>() == Behaviour::kOwnUpdate);

TEST_F(LifeCycle, FrameHooksOfTheirOwnAreCalledWhereverTheyAreDeclared) {
    GameObject::create("none")->addComponent<NoFrameHooks>();
    GameObject::create("inherited")->addComponent<InheritedUpdate>();
    GameObject::create("private")->addComponent<PrivateLateUpdate>();
    GameObject::create("protected")->addComponent<ProtectedUpdate>();
    GameObject::create("overloaded")->addComponent<OverloadedUpdate>();
    step();
    take();
    step();
    // Updates run in creation order and all of them come before any lateUpdate, which is why
    // "private", made before "protected" and "overloaded", is last.
    EXPECT_EQ(take(), (Log{"inherited.update", "protected.update", "overloaded.update", "private.lateUpdate"}));
}

}  // namespace
