// Figures and particles draw in the one draw order: world ones by sorting layer, order and sorting group
// among sprites, the UI figure in the canvas walk among its siblings, inside masks and canvas groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// Helpers that build one drawable object each. Objects with equal layer and order draw in
// hierarchy order, so the order in which a test creates them is part of its setup.
class FigureDrawOrder : public testing::RenderFixture {
protected:
    // Works for each renderer kind here because they share the same two setters, and returns the
    // renderer so the helpers can end with it.
    template <class T>
    T* place(T* r, int order, const char* layer) {
        r->setSortingLayerName(layer);
        r->setSortingOrder(order);
        return r;
    }
    SpriteRenderer* sprite(const char* name, int order, const char* layer = "", Transform* parent = nullptr) {
        return place(GameObject::create(name, parent)->addComponent<SpriteRenderer>(), order, layer);
    }
    SkeletonAnimation* figure(int order, const char* layer = "", Transform* parent = nullptr) {
        auto* f = GameObject::create("figure", parent)->addComponent<SkeletonAnimation>();
        f->skeletonDataAsset = "demo_hero";
        return place(f, order, layer);
    }
    // One particle is emitted by hand, since a system that does not play by itself would otherwise
    // have nothing to draw. It shows up as a single entry in the order.
    ParticleSystem* particles(int order, const char* layer = "", Transform* parent = nullptr) {
        auto* p = GameObject::create("sparks", parent)->addComponent<ParticleSystem>();
        p->main.playOnAwake = false;
        p->emit(1);
        return place(p, order, layer);
    }
    // Labels in draw order; particles have none and read as "particles".
    std::vector<std::string> order() {
        std::vector<std::string> out = drawnLabels();
        for (std::string& s : out)
            if (s.empty()) s = "particles";
        return out;
    }
};

// The layer is compared before the order: the unit at -200 still draws after the banner at 50,
// because Units was added above the default layer. Within a layer the lower order draws first.
TEST_F(FigureDrawOrder, FiguresAndParticlesSortAmongSpritesByLayerAndOrder) {
    SortingLayers::add("Units");
    sprite("ground", 0);
    figure(-100, "Units");
    particles(1);
    sprite("banner", 50);
    sprite("unit", -200, "Units");
    EXPECT_EQ(order(), (std::vector<std::string>{"ground", "particles", "banner", "unit", "demo_hero"}));
}

// The group takes one place among the outside sprites, here 5, between 3 and 6. Inside it the
// members sort by their own orders, -50, 0 and 100, which have no effect outside the group.
TEST_F(FigureDrawOrder, ASortingGroupTakesFiguresAndParticlesAlongAsOneUnit) {
    GameObject* squad = GameObject::create("squad");
    auto* group = squad->addComponent<SortingGroup>();
    group->setSortingOrder(5);
    particles(-50, "", squad->transform());
    figure(100, "", squad->transform());
    sprite("shield", 0, "", squad->transform());
    sprite("outside", 3);
    sprite("above", 6);
    EXPECT_EQ(order(), (std::vector<std::string>{"outside", "particles", "shield", "demo_hero", "above"}));

    group->setSortingOrder(10);  // no hook: read again in the next frame
    EXPECT_EQ(order(), (std::vector<std::string>{"outside", "above", "particles", "shield", "demo_hero"}));
    // Without the group each member competes on its own order again, so the sequence becomes -50,
    // 0, 3, 6, 100.
    group->setEnabled(false);
    EXPECT_EQ(order(), (std::vector<std::string>{"particles", "shield", "outside", "above", "demo_hero"}));
}

// All three share layer and order, so only their place in the hierarchy decides.
TEST_F(FigureDrawOrder, HierarchyChangesReorderTheWorld) {
    sprite("first", 0);
    figure(0);
    GameObject* last = sprite("last", 0)->gameObject();
    EXPECT_EQ(order(), (std::vector<std::string>{"first", "demo_hero", "last"}));
    last->transform()->setAsFirstSibling();
    EXPECT_EQ(order(), (std::vector<std::string>{"last", "first", "demo_hero"}));
    // As a child of the figure, the sprite is visited right after its parent and so draws over it.
    last->transform()->setParent(find("figure")->transform());
    EXPECT_EQ(order(), (std::vector<std::string>{"first", "demo_hero", "last"}));
    // Deactivating the figure also takes its new child out of the picture, leaving only the first
    // sprite.
    find("figure")->setActive(false);
    EXPECT_EQ(order(), (std::vector<std::string>{"first"}));
}

TEST_F(FigureDrawOrder, TheUiFigureIsAGraphicOfTheCanvasWalk) {
    GameObject* canvas = uikit::canvas();
    uikit::image(canvas, "back", {540, 960}, {1080, 1920});
    // The mask and the canvas group sit on the same object, so both the clip and the alpha of 0.5
    // apply to what is below it.
    GameObject* window = uikit::box(canvas, "window", {540, 960}, {400, 400});
    window->addComponent<RectMask2D>();
    window->addComponent<CanvasGroup>()->setAlpha(0.5f);
    // At 600 high the figure is taller than the 400 window, so it truly needs the clip.
    GameObject* holder = uikit::box(window, "hero", {200, 200}, {300, 600});
    auto* hero = holder->addComponent<SkeletonGraphic>();
    hero->skeletonDataAsset = "demo_hero";
    hero->setColor({1, 0, 0, 0.8f});
    uikit::image(canvas, "front", {540, 960}, {100, 100});
    step();

    // The commands are put in key order before they are read. The sort is stable, so commands with
    // equal keys keep the order in which they were issued.
    std::vector<DrawCommand> commands = drawFrame();
    std::stable_sort(commands.begin(), commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
    std::vector<std::string> seen;
    for (const DrawCommand& c : commands)
        seen.push_back(c.kind == DrawCommand::Kind::PushClip  ? "push"
                       : c.kind == DrawCommand::Kind::PopClip ? "pop"
                                                              : c.label);
    // The figure must lie between push and pop, or the mask would not apply to it, and between its
    // canvas siblings back and front.
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "push", "demo_hero", "pop", "front"}));
    // Index 2 follows from the sequence checked above: back, push, then the figure.
    const DrawCommand& figureCommand = commands[2];
    EXPECT_TRUE(figureCommand.ellipse);
    // 0.8 x 0.5 = 0.4.
    EXPECT_NEAR(figureCommand.color.a, 0.4f, 1e-6) << "its alpha times the group's";
    // The corners keep the full height of 600. Clipping is left to the push and pop commands and
    // does not shrink the figure itself.
    EXPECT_NEAR(figureCommand.corners[2].y - figureCommand.corners[0].y, 600, 0.01);
    EXPECT_FALSE(hero->raycastTarget());

    // At alpha 0 the figure issues no command at all, rather than one that is fully transparent.
    window->getComponent<CanvasGroup>()->setAlpha(0);
    seen.clear();
    for (const DrawCommand& c : drawFrame()) seen.push_back(c.label);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "demo_hero"), 0) << "a group faded out hides it";
}

}  // namespace
}  // namespace engine
