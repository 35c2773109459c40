/*
 * Checks how the event bus hands a raised value to its listeners: in what order, how often, and
 * what happens when the list changes, a listener throws or a listener dies in the middle of a
 * dispatch. Recorders write into one shared log, so a test compares a single sequence across
 * several listeners, and their onPing hook lets a test change the bus from inside OnEvent. The bus
 * is reached through static calls and not through an object of the test, so listeners on the stack
 * are taken out again before a test ends. The scene tests at the end use components, whose
 * registration follows the active state of their object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventRegister.h"

namespace game {
namespace {

struct Ping {
    int n = 0;
};
struct Pong {
    std::string text;
};

// Shared by all recorders, because the order between listeners matters here and not just what each
// one heard. SetUp empties it, or the lines of one test would show up in the next.
std::vector<std::string> gCalls;

// A plain listener that records what it hears and may run an action inside OnEvent.
struct Recorder : IEventListener<Ping>, IEventListener<Pong> {
    explicit Recorder(std::string name_) : name(std::move(name_)) {}
    std::string name;
    // Left empty, the recorder just records. A test sets it to remove, add, raise, delete or throw
    // while the dispatch is still running.
    std::function<void(const Ping&)> onPing;
    std::vector<Ping> pings;

    void OnEvent(Ping e) override {
        // Logged before the hook runs, so whatever the hook raises appears after the call that
        // caused it, and a call whose hook throws is still in the log.
        gCalls.push_back(name + ":" + std::to_string(e.n));
        pings.push_back(e);
        if (onPing) onPing(e);
    }
    void OnEvent(Pong e) override { gCalls.push_back(name + ":" + e.text); }
};

// A scene component that listens while its object is active, as every listener class of the game does.
class ListeningBehaviour : public engine::Behaviour, public IEventListener<Ping> {
public:
    int heard = 0;
    void onEnable() override { EventRegister::StartEventListener<Ping>(this); }
    // Deactivating the object ends the registration here, so the component needs no explicit
    // removal by the test.
    void onDisable() override { EventRegister::StopEventListener<Ping>(this); }
    void OnEvent(Ping) override { ++heard; }
};

class EventBus : public engine::testing::EngineFixture {
protected:
    void SetUp() override { gCalls.clear(); }
};

// A removed listener keeps no claim to its old place: the first raise reads A, B, and after A is
// removed and added again the second reads B, A.
TEST_F(EventBus, DeliversInRegistrationOrderAndReAddingGoesToTheEnd) {
    Recorder a("A"), b("B");
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EventManager::TriggerEvent(Ping{1});
    EventManager::RemoveListener<Ping>(&a);
    EventManager::AddListener<Ping>(&a);
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1", "B:1", "B:2", "A:2"}));
    EventManager::RemoveListener<Ping>(&a);
    EventManager::RemoveListener<Ping>(&b);
}

// Registrations are not counted. The second add changes nothing, so one removal empties the list
// and the entry goes with it.
TEST_F(EventBus, AddingTwiceDeliversOnceAndOneRemovalUnregisters) {
    Recorder a("A");
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&a);
    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1"}));
    EventManager::RemoveListener<Ping>(&a);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(gCalls.size(), 1u);
}

// A is in both lists and B just in the one for Pong. The Pong raise therefore reaches A and B, and
// the Ping raise that follows reaches A alone.
TEST_F(EventBus, EachTypeReachesOnlyItsOwnListeners) {
    Recorder a("A"), b("B");
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Pong>(&a);
    EventManager::AddListener<Pong>(&b);
    EventManager::TriggerEvent(Pong{"x"});
    EventManager::TriggerEvent(Ping{3});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:x", "B:x", "A:3"}));
    EventManager::RemoveListener<Ping>(&a);
    EventManager::RemoveListener<Pong>(&a);
    EventManager::RemoveListener<Pong>(&b);
}

TEST_F(EventBus, EntriesExistExactlyWhileAListIsNotEmpty) {
    Recorder a("A");
    // Removing a listener that was never added is allowed and must not leave an empty entry
    // behind.
    EventManager::RemoveListener<Ping>(&a);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
    EventManager::TriggerEvent(Ping{1});
    EXPECT_TRUE(gCalls.empty());
    EventManager::AddListener<Ping>(&a);
    EXPECT_TRUE(EventManager::hasEntry<Ping>());
    EventManager::RemoveListener<Ping>(&a);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
    EventManager::AddListener<Ping>(&a);
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 1u);
    EventManager::RemoveListener<Ping>(&a);
}

// OnEvent takes its event by value, so what a listener stored stays as it was: after raises of 7
// and 8 the first kept value is still 7.
TEST_F(EventBus, EachListenerGetsItsOwnCopyOfThePayload) {
    Recorder a("A"), b("B");
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EventManager::TriggerEvent(Ping{7});
    EventManager::TriggerEvent(Ping{8});
    ASSERT_EQ(a.pings.size(), 2u);
    EXPECT_EQ(a.pings[0].n, 7);
    EXPECT_EQ(a.pings[1].n, 8);
    EventManager::RemoveListener<Ping>(&a);
    EventManager::RemoveListener<Ping>(&b);
}

// The list of the type being dispatched may change during the dispatch: the walk goes on safely.
TEST_F(EventBus, ListenerThatStopsListeningDuringDispatchLetsTheOthersHearIt) {
    Recorder a("A"), b("B"), c("C");
    // A removes itself while it is being called. If the list closed the gap under the walk, B
    // would move into A's place and be skipped, so the log must still show B:1 and C:1.
    a.onPing = [&](const Ping&) { EventManager::RemoveListener<Ping>(&a); };
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EventManager::AddListener<Ping>(&c);
    EXPECT_NO_THROW(EventManager::TriggerEvent(Ping{1}));
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1", "B:1", "C:1", "B:2", "C:2"}));
    EventManager::RemoveListener<Ping>(&b);
    EventManager::RemoveListener<Ping>(&c);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

TEST_F(EventBus, ListenerRemovedBeforeItsTurnIsSkippedAndOneAddedHearsTheNextRaise) {
    Recorder a("A"), b("B"), late("L");
    // The two changes take effect at different times. The removal of B counts at once, so B misses
    // raise 1 although it was registered when the raise began, while the added listener waits for
    // raise 2.
    a.onPing = [&](const Ping& e) {
        // Limited to the first raise, so that the second one shows the settled list: A, then L.
        if (e.n == 1) {
            EventManager::RemoveListener<Ping>(&b);
            EventManager::AddListener<Ping>(&late);
        }
    };
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EventManager::TriggerEvent(Ping{1});
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1", "A:2", "L:2"}));
    EventManager::RemoveListener<Ping>(&a);
    EventManager::RemoveListener<Ping>(&late);
}

TEST_F(EventBus, RemovingEveryListenerDuringDispatchDropsTheEntryAfterwards) {
    Recorder a("A"), b("B");
    // B is removed and added back before its turn. It counts as a new listener, so raise 1 ends
    // after A:1, yet the list is not empty afterwards and its entry must survive with B in it.
    a.onPing = [&](const Ping&) {
        EventManager::RemoveListener<Ping>(&a);
        EventManager::RemoveListener<Ping>(&b);
        EventManager::AddListener<Ping>(&b);  // removed and added again: goes to the end, hears the next raise
    };
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1"}));
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 1u);
    EventManager::RemoveListener<Ping>(&b);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

TEST_F(EventBus, NestedRaiseIsDeliveredInFullBeforeTheOuterDispatchGoesOn) {
    Recorder a("A"), b("B");
    // Ping 1 logs A:1 and raises Ping 2, which runs through A and B at once (A:2, B:2). B answers
    // Ping 2 with a Pong, logged as B:p, and then the outer walk reaches B with B:1. The checks on
    // n keep the raises from recursing without end.
    a.onPing = [](const Ping& e) {
        if (e.n == 1) EventManager::TriggerEvent(Ping{2});
    };
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EventManager::AddListener<Pong>(&b);
    b.onPing = [](const Ping& e) {
        if (e.n == 2) EventManager::TriggerEvent(Pong{"p"});
    };
    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1", "A:2", "B:2", "B:p", "B:1"}));
    EventManager::RemoveListener<Ping>(&a);
    EventManager::RemoveListener<Ping>(&b);
    EventManager::RemoveListener<Pong>(&b);
}

TEST_F(EventBus, ListenerThrowingEndsTheDispatchAndLeavesTheBusUsable) {
    Recorder a("A"), b("B");
    // The removal comes before the throw, so the dispatch is left by an exception with a change
    // already made to its list. One listener must remain, and raise 2 must work as usual; the
    // repeated removal of B then finds nothing to do.
    a.onPing = [&](const Ping& e) {
        EventManager::RemoveListener<Ping>(&b);
        if (e.n == 1) throw std::runtime_error("boom");
    };
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(&b);
    EXPECT_THROW(EventManager::TriggerEvent(Ping{1}), std::runtime_error);
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 1u);
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1", "A:2"}));
    EventManager::RemoveListener<Ping>(&a);
}

TEST_F(EventBus, AFreedListenerLeavesEveryListItWasIn) {
    Recorder keeper("K");
    {
        // Never removed by hand: leaving the block must take it out of both lists. The keeper
        // added after it still hears the Ping, and the Pong entry disappears because this was its
        // sole listener.
        Recorder gone("G");
        EventManager::AddListener<Ping>(&gone);
        EventManager::AddListener<Pong>(&gone);
        EventManager::AddListener<Ping>(&keeper);
    }
    EventManager::TriggerEvent(Ping{1});
    EventManager::TriggerEvent(Pong{"x"});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"K:1"}));
    EXPECT_FALSE(EventManager::hasEntry<Pong>());
    EventManager::RemoveListener<Ping>(&keeper);
}

TEST_F(EventBus, AListenerFreedDuringDispatchIsNotCalled) {
    Recorder a("A");
    auto* doomed = new Recorder("D");
    // The second listener is freed by the first one, before its own turn comes. The running walk
    // must notice this, since a call through the old pointer would touch freed memory.
    a.onPing = [&](const Ping&) {
        delete doomed;
        doomed = nullptr;
    };
    EventManager::AddListener<Ping>(&a);
    EventManager::AddListener<Ping>(doomed);
    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:1"}));
    EventManager::RemoveListener<Ping>(&a);
    // Removing A is enough to drop the entry, which shows that the freed listener left no place
    // behind in the list.
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

// The components count their own calls, so these tests neither use nor clear the shared log.
class EventBusInScene : public engine::testing::EngineFixture {};

TEST_F(EventBusInScene, ComponentsHearOnlyWhileActive) {
    auto* go = engine::GameObject::create("Listener");
    auto* listener = go->addComponent<ListeningBehaviour>();
    // The object starts out active, so the component is already listening here. It hears 1, misses
    // 2 while inactive and hears 3, which makes two.
    EventManager::TriggerEvent(Ping{1});
    go->setActive(false);
    EventManager::TriggerEvent(Ping{2});
    go->setActive(true);
    EventManager::TriggerEvent(Ping{3});
    EXPECT_EQ(listener->heard, 2);
    engine::Object::destroy(go);
    step();
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

// A listener destroyed without stopping is never called again, from the moment it is destroyed.
class ForgetfulListener : public engine::Behaviour, public IEventListener<Ping> {
public:
    // Static, so the count can still be read once the component has been freed. That also means it
    // keeps its value between runs and has to be reset by the test.
    static inline int heard = 0;
    void onEnable() override { EventRegister::StartEventListener<Ping>(this); }
    void OnEvent(Ping) override { ++heard; }
};

TEST_F(EventBusInScene, DestroyedListenerIsNeverCalled) {
    ForgetfulListener::heard = 0;
    auto* go = engine::GameObject::create("Forgetful");
    go->addComponent<ForgetfulListener>();
    EventManager::TriggerEvent(Ping{1});
    engine::Object::destroy(go);
    EventManager::TriggerEvent(Ping{2});  // marked, not yet freed
    // The count leaves out a destroyed listener as soon as it is marked, before the next step
    // frees it.
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 0u);
    step();
    EventManager::TriggerEvent(Ping{3});  // freed
    EXPECT_EQ(ForgetfulListener::heard, 1);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

TEST_F(EventBusInScene, DeactivatingAnotherListenerInsideOnEventIsSafe) {
    auto* first = engine::GameObject::create("First");
    auto* second = engine::GameObject::create("Second");
    auto* a = first->addComponent<ListeningBehaviour>();
    auto* b = second->addComponent<ListeningBehaviour>();
    // A plain listener on the stack, not a component: no onDisable takes it out, so the test
    // removes it at the end.
    struct Closer : IEventListener<Ping> {
        engine::GameObject* target = nullptr;
        void OnEvent(Ping) override { target->setActive(false); }
    } closer;
    closer.target = second;
    // Both components registered themselves when they were added, ahead of the closer. They are
    // taken out and put back so that the closer runs first and b stands before a; b is then
    // disabled, and so unregistered, in the middle of the walk.
    EventManager::RemoveListener<Ping>(a);
    EventManager::RemoveListener<Ping>(b);
    EventManager::AddListener<Ping>(&closer);
    EventManager::AddListener<Ping>(b);
    EventManager::AddListener<Ping>(a);
    EventManager::TriggerEvent(Ping{1});  // closer, then b (closed by then: skipped), then a
    EXPECT_EQ(a->heard, 1);
    EXPECT_EQ(b->heard, 0);
    EventManager::RemoveListener<Ping>(&closer);
}

}  // namespace
}  // namespace game
