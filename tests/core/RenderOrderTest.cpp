/*
 * Checks small value types and the components that push sorting, render queue and mouse events
 * onto an object. The value tests cover random ranges, scaling with truncation, saturation at the
 * int limits and the split of a flat index into row and column. The component tests build an
 * inactive object, set fields, wake it and then compare the renderer before and after frame steps.
 * They rely on global sorting layers, which the fixture adds and resets around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/components/MeshCustomRenderQueue.h"
#include "src/core/components/MeshSortingOrder.h"
#include "src/core/components/MinMax.h"
#include "src/core/components/MinMaxInt.h"
#include "src/core/components/MouseDownUpListener.h"
#include "src/core/components/PairRowCol.h"
#include "src/core/components/RendererSortingOrder.h"

namespace {

using engine::GameObject;

class RenderOrder : public engine::testing::EngineFixture {
protected:
    RenderOrder() {
        engine::SortingLayers::add("Board");
        engine::SortingLayers::add("Units");
    }
    // Sorting layers are global, so without this reset the added names would carry over into other
    // tests.
    ~RenderOrder() override { engine::SortingLayers::reset(); }

    // A component whose fields are set before it wakes, as a scene builder does.
    template <class T, class R>
    T* onRenderer(R*& renderer, auto setFields) {
        // The renderer starts on layer Board with order 4, so a test can tell whether the
        // component overwrote these values. The fields are set while the object is inactive
        // because the component may act as soon as it wakes. R is deduced from the pointer passed
        // in, so callers name just T.
        GameObject* go = GameObject::create("Figure");
        go->setActive(false);
        renderer = go->addComponent<R>();
        renderer->setSortingLayerName("Board");
        renderer->setSortingOrder(4);
        T* t = go->addComponent<T>();
        setFields(*t);
        go->setActive(true);
        return t;
    }
};

TEST(RandomRanges, IntegerRangesIncludeBothBoundsAndScaleTowardZero) {
    engine::Random::initState(3);
    EXPECT_EQ(game::MinMaxInt(5, 5).random(), 5);
    EXPECT_FLOAT_EQ(game::MinMax(2, 2).random(), 2);
    bool sawMin = false, sawMax = false;
    // Five values are possible, so 400 draws from a fixed seed are ample to meet both ends.
    for (int i = 0; i < 400; ++i) {
        const int v = game::MinMaxInt(-2, 2).random();
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawMin |= v == -2;
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);

    // One draw each, from the shared source.
    engine::Random::initState(9);
    const int drawn = game::MinMaxInt(10, 20).random();
    engine::Random::initState(9);
    // The engine's integer range leaves out its upper bound, so 10 to 20 inclusive corresponds to
    // range(10, 21). Seeding again with 9 replays the same draw.
    EXPECT_EQ(drawn, engine::Random::range(10, 21));

    // Both bounds are scaled and then cut: 3 * 1.5 = 4.5 gives 4, and 7 * 1.5 = 10.5 gives 10.
    EXPECT_EQ(game::MinMaxInt(3, 7) * 1.5f, game::MinMaxInt(4, 10));
    EXPECT_EQ(game::MinMaxInt(-3, 7) * 0.5f, game::MinMaxInt(-1, 3));  // -1.5 becomes -1, not -2
    EXPECT_EQ(game::MinMaxInt(game::MinMax(-2.7f, 3.9f)), game::MinMaxInt(-2, 3));
    EXPECT_EQ(game::MinMax(1.5f, 4) * 2, game::MinMax(3, 8));

    // Bounds past the int range saturate rather than being undefined, and the top bound can still be drawn.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(game::MinMaxInt(game::MinMax(-1e12f, 1e12f)), game::MinMaxInt(kMin, kMax));
    EXPECT_EQ(game::MinMaxInt(game::MinMax(std::nanf(""), 4)), game::MinMaxInt(0, 4));
    // The lower bound becomes 4, while 8000000000 does not fit an int and stops at kMax.
    EXPECT_EQ(game::MinMaxInt(1, 2000000000) * 4.0f, game::MinMaxInt(4, kMax));
    // An inclusive top bound is usually drawn by passing max + 1, which would overflow here, so
    // this case guards the end of the range.
    EXPECT_EQ(game::MinMaxInt(kMax, kMax).random(), kMax);
    bool sawTop = false;
    for (int i = 0; i < 200 && !sawTop; ++i) {
        const int v = game::MinMaxInt(kMax - 1, kMax).random();
        ASSERT_GE(v, kMax - 1);
        sawTop |= v == kMax;
    }
    EXPECT_TRUE(sawTop);
}

TEST(PairRowColTest, FlatIndicesMapToRowMajorCells) {
    struct Case {
        int index, sizeX, row, col;
    };
    // The row is index / sizeX and the column the remainder: index 7 with 3 columns gives row 2,
    // column 1.
    for (const Case c : {Case{0, 4, 0, 0}, Case{3, 4, 0, 3}, Case{4, 4, 1, 0}, Case{7, 3, 2, 1}}) {
        const game::PairRowCol p = game::PairRowCol::fromMatrixIndex(c.index, c.sizeX);
        EXPECT_EQ(p.row, c.row) << c.index << "/" << c.sizeX;
        EXPECT_EQ(p.col, c.col) << c.index << "/" << c.sizeX;
    }
    game::PairRowCol p;
    // The setter returns the object itself, so calls can be chained.
    EXPECT_EQ(&p.set(2, 5), &p);
    EXPECT_EQ(p.col, 5);
    // No columns: refused with its reason instead of a division by zero.
    EXPECT_THROW(game::PairRowCol::fromMatrixIndex(3, 0), std::invalid_argument);
    EXPECT_THROW(game::PairRowCol::fromMatrixIndex(3, -2), std::invalid_argument);
}

TEST_F(RenderOrder, RendererSortingOrderActsOnlyWhenToldToFollowEveryFrame) {
    engine::SpriteRenderer* renderer = nullptr;
    onRenderer<game::RendererSortingOrder>(renderer, [](game::RendererSortingOrder& s) {
        s.layerName = "Units";
        s.order = 9;
    });
    step(3);
    EXPECT_EQ(renderer->sortingLayerName(), "Board");  // without the flag the scene's values stay
    EXPECT_EQ(renderer->sortingOrder(), 4);

    engine::SpriteRenderer* second = nullptr;
    auto* keeper = onRenderer<game::RendererSortingOrder>(second, [](game::RendererSortingOrder& s) {
        s.order = 9;  // no layer name: the layer stays
        s.updateEveryFrame = true;
    });
    // With the flag on, the values apply on waking, before any step, and the missing layer name
    // leaves Board in place.
    EXPECT_EQ(second->sortingLayerName(), "Board");
    EXPECT_EQ(second->sortingOrder(), 9);
    keeper->layerName = "Units";
    // An order set from outside lasts until the next step, when the component writes its own 9
    // again. The layer name changed while running is picked up in the same step.
    second->setSortingOrder(1);
    step();
    EXPECT_EQ(second->sortingLayerName(), "Units");
    EXPECT_EQ(second->sortingOrder(), 9);
}

TEST_F(RenderOrder, MeshSortingOrderAppliesAtCreationAndHoldsEveryFrame) {
    engine::MeshRenderer* renderer = nullptr;
    // Unlike RendererSortingOrder, this component needs no flag, and its unset layer name replaces
    // Board with the default layer instead of leaving it.
    onRenderer<game::MeshSortingOrder>(renderer, [](game::MeshSortingOrder& s) { s.order = 2; });
    EXPECT_EQ(renderer->sortingLayerName(), "Default");  // an empty name is set too
    EXPECT_EQ(renderer->sortingOrder(), 2);
    renderer->setSortingLayerName("Units");
    renderer->setSortingOrder(8);
    step();
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
    EXPECT_EQ(renderer->sortingOrder(), 2);
}

TEST_F(RenderOrder, MeshCustomRenderQueueChangesOnlyTheRenderersOwnMaterial) {
    auto shared = std::make_shared<engine::Material>();
    engine::MeshRenderer* renderer = nullptr;
    GameObject* go = GameObject::create("Mesh");
    go->setActive(false);
    renderer = go->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(shared);
    // The queue is applied on waking, so it has to be set before setActive. The renderer must then
    // use a material of its own: writing 3100 to the shared one would change every renderer that
    // uses it.
    go->addComponent<game::MeshCustomRenderQueue>()->renderQueue = 3100;
    go->setActive(true);
    EXPECT_EQ(renderer->renderQueue(), 3100);
    EXPECT_EQ(shared->renderQueue(), engine::Material::kTransparentQueue);
}

TEST_F(RenderOrder, MouseDownUpListenerRaisesItsEventsAroundAPressOnItsCollider) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>()->setOrthographicSize(9.6f);
    cam->transform()->setPosition({0, 0, -10});

    std::vector<std::string> log;
    GameObject* dice = GameObject::create("Dice");
    dice->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
    auto* listener = dice->addComponent<game::MouseDownUpListener>();
    GameObject* bare = GameObject::create("Bare");
    // The box is 1 wide and centred at x = 3, so it does not overlap the one at the origin and a
    // tap reaches one listener at a time.
    bare->transform()->setPosition({3, 0, 0});
    bare->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
    bare->addComponent<game::MouseDownUpListener>();

    ASSERT_TRUE(tap("Bare"));  // no events bound: nothing happens
    // The events start out empty, and emplace creates one before a listener can be added. The
    // other object keeps both empty, which covers a press with nothing bound.
    listener->onMouseDown.emplace().addListener([&] { log.push_back("down"); });
    listener->onMouseUp.emplace().addListener([&] { log.push_back("up"); });
    ASSERT_TRUE(tap("Dice"));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
