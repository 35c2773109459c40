// Component look-ups remember their answers; every change to the object's components makes them ask again.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

struct Marker {
    virtual ~Marker() = default;
};
struct First : Behaviour, Marker {};
struct Second : Behaviour {};
// Asks for its sibling while the object is being destroyed, after the sibling has gone.
struct AsksOnDestroy : Behaviour {
    Second* seen = nullptr;
    bool asked = false;
    void onDestroy() override {
        seen = gameObject()->getComponent<Second>();
        asked = true;
    }
};

class ComponentLookup : public engine::testing::EngineFixture {};

TEST_F(ComponentLookup, AnswersFollowAddsAndDestroys) {
    GameObject* go = GameObject::create("go");
    EXPECT_EQ(go->getComponent<First>(), nullptr);
    EXPECT_EQ(go->getComponent<Marker>(), nullptr);
    auto* first = go->addComponent<First>();
    EXPECT_EQ(go->getComponent<First>(), first) << "an add is seen after a miss was remembered";
    EXPECT_EQ(go->getComponent<Marker>(), static_cast<Marker*>(first)) << "an interface answers with its own address";
    auto* other = go->addComponent<First>();
    EXPECT_EQ(go->getComponent<First>(), first) << "the first of a kind stays the answer";
    Object::destroy(first);
    EXPECT_EQ(go->getComponent<First>(), other) << "a destroyed component is no answer";
    step();
    EXPECT_EQ(go->getComponent<First>(), other);
}

TEST_F(ComponentLookup, AHookDuringTheObjectsDestructionSeesNoDestroyedSibling) {
    GameObject* go = GameObject::create("go");
    auto* second = go->addComponent<Second>();
    auto* asks = go->addComponent<AsksOnDestroy>();
    step();
    EXPECT_EQ(go->getComponent<Second>(), second);
    Object::destroy(go);
    EXPECT_TRUE(asks->asked);
    EXPECT_EQ(asks->seen, nullptr);
    EXPECT_EQ(go->getComponent<Second>(), nullptr);
}

}  // namespace
