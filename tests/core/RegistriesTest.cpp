/*
 * Checks three ways of reaching a live component through a static instance(): a singleton, a popup
 * singleton and a stack of active members. The tests wake components through make(), then destroy,
 * deactivate or reload around them and watch which object instance() returns. The singletons hold
 * one registration and become empty when its object is destroyed, while the stack falls back to
 * the next newest active member. A frame step separates being marked as destroyed from being gone
 * from the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/registries/InstanceStack.h"
#include "src/ui/popups/PopupSingleton.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {
namespace {

class Manager : public SingletonBehaviour<Manager> {};
class Keeper : public SingletonBehaviour<Keeper> {};
class ShopPopup : public PopupSingleton<ShopPopup> {};

class Counter : public InstanceStack<Counter> {
public:
    int refreshed = 0;
    std::function<void()> onRefresh;
    void refresh() override {
        ++refreshed;
        if (onRefresh) onRefresh();
    }
};

// Builds a component on an object that wakes only after the builder set its fields.
template <class T>
T* make(const std::string& name, bool persistent = false) {
    // The object is made inactive before the component is added, so waking waits for the last
    // setActive. A persistence flag set after that would come too late for registration. For types
    // not based on SingletonBehaviour the flag is ignored.
    auto* go = engine::GameObject::create(name);
    go->setActive(false);
    T* t = go->template addComponent<T>();
    if constexpr (std::is_base_of_v<SingletonBehaviour<T>, T>) t->isPersistence = persistent;
    go->setActive(true);
    return t;
}

class Registries : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::SceneManager::registerScene("One", [](engine::Scene&) {});
        engine::SceneManager::registerScene("Two", [](engine::Scene&) {});
        engine::SceneManager::loadScene("One");
    }
};

TEST_F(Registries, SingletonIsAbsentUntilRegisteredAndAfterDestruction) {
    EXPECT_EQ(Manager::instance(), nullptr);
    Manager* m = make<Manager>("Manager");
    EXPECT_EQ(Manager::instance(), m);
    engine::Object::destroy(m->gameObject());
    EXPECT_EQ(Manager::instance(), nullptr);  // at once, not only after the frame frees it
    step();
    EXPECT_EQ(Manager::instance(), nullptr);
}

TEST_F(Registries, NonPersistentSingletonRegistersTheNewestAndLeavesTheEarlierAlive) {
    Manager* first = make<Manager>("First");
    Manager* second = make<Manager>("Second");
    EXPECT_EQ(Manager::instance(), second);
    step();
    EXPECT_FALSE(first->isDestroyed());
    EXPECT_NE(find("First"), nullptr);
}

TEST_F(Registries, PersistentSingletonSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    Keeper* first = make<Keeper>("Keeper1", true);
    engine::SceneManager::loadScene("Two");
    step();
    ASSERT_EQ(Keeper::instance(), first);
    Keeper* copy = make<Keeper>("Keeper2", true);
    // The copy finds the slot taken while waking and destroys its own object. It is marked at once
    // but leaves the scene at the next step, so the pointer can still be read here.
    EXPECT_TRUE(copy->gameObject()->isDestroyed());
    EXPECT_EQ(Keeper::instance(), first);
    step();
    EXPECT_EQ(find("Keeper2"), nullptr);
    EXPECT_NE(find("Keeper1"), nullptr);
}

TEST_F(Registries, APersistentSingletonDestroyedIsReplacedByTheNextOne) {
    Keeper* first = make<Keeper>("Keeper1", true);
    engine::Object::destroy(first->gameObject());
    step();
    // The destruction emptied the slot, so this one registers instead of removing itself as a
    // copy.
    Keeper* next = make<Keeper>("Keeper2", true);
    EXPECT_FALSE(next->isDestroyed());
    EXPECT_EQ(Keeper::instance(), next);
    engine::Object::destroy(next->gameObject());
}

TEST_F(Registries, PopupSingletonIsTheNewestPopupUntilItIsDestroyed) {
    ShopPopup* a = make<ShopPopup>("PopupA");
    ShopPopup* b = make<ShopPopup>("PopupB");
    EXPECT_EQ(ShopPopup::instance(), b);
    engine::Object::destroy(b->gameObject());
    // The popup slot does not fall back to the earlier popup, although that one is still alive.
    EXPECT_EQ(ShopPopup::instance(), nullptr);
    EXPECT_FALSE(a->isDestroyed());
}

TEST_F(Registries, InstanceStackServesTheNewestActiveMember) {
    Counter* a = make<Counter>("A");
    Counter* b = make<Counter>("B");
    EXPECT_EQ(Counter::instance(), b);
    b->gameObject()->setActive(false);
    EXPECT_EQ(Counter::instance(), a);
    a->gameObject()->setActive(false);
    EXPECT_EQ(Counter::instance(), nullptr);
    // Waking again puts a member on top, so the order of these two calls decides the result: a
    // wakes last and is served, although b was created later.
    b->gameObject()->setActive(true);
    a->gameObject()->setActive(true);
    EXPECT_EQ(Counter::instance(), a);
    engine::Object::destroy(a->gameObject());
    EXPECT_EQ(Counter::instance(), b);
    engine::Object::destroy(b->gameObject());
    EXPECT_EQ(Counter::instance(), nullptr);
}

TEST_F(Registries, InstanceStackRefreshesOnActivationUnlessTurnedOff) {
    Counter* on = make<Counter>("On");
    auto* go = engine::GameObject::create("Off");
    go->setActive(false);
    Counter* off = go->addComponent<Counter>();
    off->updateUiAtStart = false;
    go->setActive(true);
    // Activation refreshes just the member that wakes, so waking the second leaves this count at
    // 1. Its updateUiAtStart flag skips that first refresh but not refreshAll.
    EXPECT_EQ(on->refreshed, 1);
    EXPECT_EQ(off->refreshed, 0);
    EXPECT_EQ(Counter::instance(), off);
    Counter::refreshAll();
    EXPECT_EQ(on->refreshed, 2);
    EXPECT_EQ(off->refreshed, 1);
    off->setEnabled(true);  // already enabled: listed once
    EXPECT_EQ(Counter::listed().size(), 2u);
    engine::Object::destroy(on->gameObject());
    engine::Object::destroy(go);
}

TEST_F(Registries, RefreshAllSurvivesMembersLeavingAndJoiningDuringTheWalk) {
    Counter* a = make<Counter>("A");
    Counter* b = make<Counter>("B");
    Counter* c = make<Counter>("C");
    // Each activation has already counted one refresh, so the counts restart before the walk.
    a->refreshed = b->refreshed = c->refreshed = 0;
    Counter* joined = nullptr;
    // The walk reaches a first, and its hook changes the list under it. The member it deactivates
    // must be skipped, c must still be reached, and the new one must not be visited again after
    // its own activation. The guard keeps a later refresh from adding another.
    a->onRefresh = [&] {
        if (joined) return;
        b->gameObject()->setActive(false);
        joined = make<Counter>("D");  // refreshed once by its own activation
    };
    EXPECT_NO_THROW(Counter::refreshAll());
    EXPECT_EQ(a->refreshed, 1);
    EXPECT_EQ(b->refreshed, 0);
    EXPECT_EQ(c->refreshed, 1);
    EXPECT_EQ(joined->refreshed, 1);
    EXPECT_EQ(Counter::instance(), joined);
    for (Counter* x : {a, b, c, joined}) engine::Object::destroy(x->gameObject());
}

}  // namespace
}  // namespace game
