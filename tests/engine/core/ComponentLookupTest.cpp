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
struct MarkerFirst : Marker, Behaviour {};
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

// Deliveries tell behaviours from other components by a flag; it must agree with the type, wherever
// the Behaviour part sits in the object.
TEST_F(ComponentLookup, AsBehaviourAgreesWithTheType) {
    GameObject* go = GameObject::create("go");
    auto* first = go->addComponent<First>();
    auto* markerFirst = go->addComponent<MarkerFirst>();
    Component* transform = go->transform();
    EXPECT_EQ(transform->asBehaviour(), nullptr);
    for (Component* c : {static_cast<Component*>(first), static_cast<Component*>(markerFirst)}) {
        EXPECT_EQ(c->asBehaviour(), dynamic_cast<Behaviour*>(c));
        EXPECT_EQ(static_cast<const Component*>(c)->asBehaviour(), dynamic_cast<const Behaviour*>(c));
    }
}

}  // namespace
