// A find by name answers as a depth-first walk of the loaded scenes would, whatever order the objects of
// that name were made or renamed in.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class FindByName : public engine::testing::EngineFixture {};

TEST_F(FindByName, TheFirstActiveInTreeOrderWins) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    GameObject* late = GameObject::create("x", b->transform());   // made first, but under the later root
    GameObject* deep = GameObject::create("x", GameObject::create("A1", a->transform())->transform());
    GameObject* shallow = GameObject::create("x", a->transform());  // a later sibling of A1
    EXPECT_EQ(GameObject::find("x"), deep) << "A1's subtree comes before A's later child";
    deep->setActive(false);
    EXPECT_EQ(GameObject::find("x"), shallow);
    a->setActive(false);
    EXPECT_EQ(GameObject::find("x"), late) << "nothing under an inactive parent is found";
    late->setName("y");
    EXPECT_EQ(GameObject::find("x"), nullptr);
    EXPECT_EQ(GameObject::find("y"), late);
    Object::destroy(late);
    step();
    EXPECT_EQ(GameObject::find("y"), nullptr);
    a->setActive(true);
    shallow->transform()->setParent(b->transform());
    EXPECT_EQ(GameObject::find("x"), shallow) << "moved under B, before anything of that name under A";
}

}  // namespace
