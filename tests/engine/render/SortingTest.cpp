/*
 * Checks the order in which things are drawn, from the comparison of single keys up to whole
 * scenes with sorting groups. The scene tests build named objects, let the fixture draw a frame
 * and compare the labels in drawn order; a renderer without a sprite is labelled with its object's
 * name, so the names tell who came when. Sorting layers are static state shared by the tests, so
 * the test of the layer table resets them before and after its work.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

TEST(DrawKeyTest, OrdersByGroupThenLayerThenOrderThenSequence) {
    struct Case {
        DrawKey lower, higher;
        const char* why;
    };
    // In each pair the lower key has larger values in all the fields after the deciding one, so a
    // comparison that looked at a later field too early would fail.
    const Case cases[] = {
        {{0, 9, 99, 9}, {1, -9, -99, 0}, "world before any canvas"},
        {{1, 9, 99, 9}, {2, 0, 0, 0}, "canvases by their sorting order"},
        {{0, -1, 50, 9}, {0, 0, -50, 0}, "lower layer value first"},
        {{0, 2, -3, 9}, {0, 2, 4, 0}, "lower order first within a layer"},
        {{0, 2, 4, 3}, {0, 2, 4, 7}, "hierarchy sequence last"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.lower < c.higher) << c.why;
        // Checked both ways round, and below for equal keys: sorting needs a strict order, in
        // which no key comes before itself.
        EXPECT_FALSE(c.higher < c.lower) << c.why;
    }
    EXPECT_FALSE(DrawKey{} < DrawKey{});
}

TEST(SortingLayersTest, DefaultFirstAndLayersByPlace) {
    Engine world(std::make_unique<HeadlessBackend>());
    SortingLayers::reset();
    EXPECT_EQ(SortingLayers::names(), std::vector<std::string>{"Default"});
    int units = SortingLayers::add("Units");
    int fx = SortingLayers::add("Fx");
    // Inserting at place 0 moves Default to the second place, yet layer values are counted from
    // Default: Ground gets -1, Default stays 0, Units is 1 and Fx 2. The ids handed out earlier
    // stay valid.
    int ground = SortingLayers::insert("Ground", 0);
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Ground", "Default", "Units", "Fx"}));
    EXPECT_EQ(SortingLayers::layerValue(ground), -1);
    EXPECT_EQ(SortingLayers::layerValue(SortingLayers::kDefaultId), 0);
    EXPECT_EQ(SortingLayers::layerValue(units), 1);
    EXPECT_EQ(SortingLayers::layerValue("Fx"), 2);
    EXPECT_EQ(SortingLayers::add("Units"), units) << "an existing name keeps its id and place";
    EXPECT_EQ(SortingLayers::nameToId("Fx"), fx);
    // Unknown names and ids do not throw: they give -1, an empty name, and the layer value 0, the
    // same as Default's.
    EXPECT_EQ(SortingLayers::nameToId("Nope"), -1);
    EXPECT_EQ(SortingLayers::idToName(99), "");
    EXPECT_EQ(SortingLayers::layerValue(99), 0);
    EXPECT_THROW(SortingLayers::add(""), std::invalid_argument);
    SortingLayers::reset();
}

class SortingTest : public testing::RenderFixture {
protected:
    // Makes an object with a renderer but no sprite, so that its name appears as the label in the
    // drawn list.
    SpriteRenderer* sprite(const char* name, int order, Transform* parent = nullptr, const char* layer = "") {
        auto* r = GameObject::create(name, parent)->addComponent<SpriteRenderer>();
        r->setSortingLayerName(layer);
        r->setSortingOrder(order);
        return r;
    }
};

TEST_F(SortingTest, RenderersDrawByLayerValueOrderQueueAndHierarchy) {
    SortingLayers::add("Units");
    SortingLayers::insert("Back", 0);
    sprite("units0", 0, nullptr, "Units");
    sprite("default5", 5);
    sprite("back99", 99, nullptr, "Back");
    sprite("default-2", -2);
    SpriteRenderer* lowQueue = sprite("default5-queue", 5);
    // A lower render queue moves this one ahead of the others of order 5, but not ahead of order
    // -2: the queue is looked at after the sorting order.
    lowQueue->material()->setRenderQueue(2000);
    GameObject* parent = GameObject::create("parent");
    sprite("child-a", 5, parent->transform());
    sprite("child-b", 5, parent->transform());
    // Added after both children's renderers, yet expected before them: what counts is the place in
    // the hierarchy, not the time of creation.
    parent->addComponent<SpriteRenderer>()->setSortingOrder(5);

    // The layer outweighs the order: back99 comes first with order 99, as Back was inserted before
    // Default, and units0 comes last with order 0.
    EXPECT_EQ(drawnLabels(), (std::vector<std::string>{"back99", "default-2", "default5-queue", "default5", "parent",
                                                       "child-a", "child-b", "units0"}));
}

TEST_F(SortingTest, SiblingOrderAndActivityDecideWhatDrawsAndWhen) {
    GameObject* parent = GameObject::create("root");
    sprite("a", 0, parent->transform());
    SpriteRenderer* b = sprite("b", 0, parent->transform());
    SpriteRenderer* c = sprite("c", 0, parent->transform());
    EXPECT_EQ(drawnLabels(), (std::vector<std::string>{"a", "b", "c"}));

    c->transform()->setAsFirstSibling();
    EXPECT_EQ(drawnLabels(), (std::vector<std::string>{"c", "a", "b"}));

    // Two ways to vanish: b's renderer is switched off, while c's whole object is made inactive.
    b->setEnabled(false);
    c->gameObject()->setActive(false);
    EXPECT_EQ(drawnLabels(), (std::vector<std::string>{"a"}));
}

TEST_F(SortingTest, SortingGroupDrawsItsSubtreeAsOneUnit) {
    struct Case {
        int groupOrder;
        bool groupEnabled;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, true, {"in5", "in100", "out50"}},    // the whole group at 0, before out50; inside, by own order
        {60, true, {"out50", "in5", "in100"}},   // the whole group at 60, after out50
        {60, false, {"in5", "out50", "in100"}},  // no group: each by its own order
    };
    for (const Case& c : cases) {
        GameObject* holder = GameObject::create("holder");
        auto* group = holder->addComponent<SortingGroup>();
        group->setSortingOrder(c.groupOrder);
        group->setEnabled(c.groupEnabled);
        sprite("in100", 100, holder->transform());
        sprite("in5", 5, holder->transform());
        GameObject* out = sprite("out50", 50)->gameObject();
        EXPECT_EQ(drawnLabels(), c.expected) << "group order " << c.groupOrder << (c.groupEnabled ? "" : " (off)");
        // Destroyed at once, so that the next case does not draw this one's sprites as well.
        Object::destroyImmediate(holder);
        Object::destroyImmediate(out);
    }
}

TEST_F(SortingTest, NestedGroupsAndGroupLayers) {
    SortingLayers::add("Top");
    GameObject* outer = GameObject::create("outer");
    outer->addComponent<SortingGroup>()->setSortingOrder(1);
    outer->addComponent<SpriteRenderer>()->setSortingOrder(3);  // the group's own object belongs to it
    GameObject* inner = GameObject::create("inner", outer->transform());
    inner->addComponent<SortingGroup>()->setSortingOrder(2);
    // Orders 50 and -50 are compared only inside the inner group; to the outer group both count as
    // order 2.
    sprite("inner-late", 50, inner->transform());
    sprite("inner-early", -50, inner->transform());
    sprite("outer-child", 2, outer->transform());
    GameObject* top = GameObject::create("top");
    top->addComponent<SortingGroup>()->setSortingLayerName("Top");
    // Its own order of -1000 does not bring it forward, because the group's layer, Top, places the
    // whole group after everything in Default.
    sprite("top-child", -1000, top->transform());
    // Order 2 is compared with the outer group's 1, not with the 2, 3 or 50 inside it, so it
    // follows the whole group.
    sprite("loose", 2);

    // Inside outer (order 1): the inner group (2, first child), outer-child (2, second child), outer's own (3).
    EXPECT_EQ(drawnLabels(), (std::vector<std::string>{"inner-early", "inner-late", "outer-child", "outer", "loose",
                                                       "top-child"}));
}

}  // namespace
}  // namespace engine
