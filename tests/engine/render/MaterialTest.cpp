/*
 * Checks what renderers share and what they own: materials, sorting layers and the drawer that
 * stands in for a mesh. Materials are compared by pointer, to tell a shared one from a renderer's
 * own copy, and layer warnings are caught through a debug sink. The mesh test steps frames with
 * drawFrame and looks at the commands, first for a placeholder made from the bounds and then for
 * what a drawer on the same object adds.
 */
#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshDrawer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class MaterialTest : public testing::RenderFixture {};

TEST_F(MaterialTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Unit");
    shared->setColor("_FillColor", Color::white());
    auto* a = GameObject::create("a")->addComponent<MeshRenderer>();
    auto* b = GameObject::create("b")->addComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    // Asking for material() is what makes the copy; sharedMaterial() on its own leaves b on the
    // common one. Code that wants to change all users must therefore edit the shared material.
    Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial().get(), own) << "from then on the renderer draws with its own copy";
    own->setColor("_FillColor", {1, 64 / 255.0f, 64 / 255.0f, 1});
    own->setRenderQueue(3100);
    EXPECT_EQ(shared->getColor("_FillColor"), Color::white());
    EXPECT_EQ(shared->renderQueue(), Material::kTransparentQueue);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->renderQueue(), 3100);

    // A colour that was never set reads as clear, so hasColor is the way to tell a missing entry
    // from one that really is clear.
    EXPECT_EQ(own->getColor("_Unknown"), Color::clear());
    EXPECT_FALSE(own->hasColor("_Unknown"));
    EXPECT_EQ(own->color(), Color::white()) << "the main colour starts white";

    // Setting a shared material replaces the renderer's own copy, so own must not be used from
    // here on.
    a->setSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_NE(a->material(), shared.get()) << "asking again after a new shared material copies it again";
}

TEST_F(MaterialTest, SortingLayerNamesFallBackToDefault) {
    SortingLayers::add("Units");
    auto* r = GameObject::create("r")->addComponent<SpriteRenderer>();
    auto* g = GameObject::create("g")->addComponent<SortingGroup>();
    std::vector<std::string> warnings;
    Debug::setSink([&](LogType type, std::string_view m) {
        if (type == LogType::Warning) warnings.emplace_back(m);
    });
    r->setSortingLayerName("Units");
    EXPECT_EQ(r->sortingLayerName(), "Units");
    r->setSortingLayerName("");
    EXPECT_EQ(r->sortingLayerName(), "Default");
    // Three lookups of the same unknown name by two kinds of component must add up to one warning.
    // The empty name above and the unknown ID 42 below fall back to the default layer without
    // adding another.
    r->setSortingLayerName("Missing");
    g->setSortingLayerName("Missing");
    r->setSortingLayerName("Missing");
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_EQ(g->sortingLayerName(), "Default");
    r->setSortingLayerID(42);
    EXPECT_EQ(r->sortingLayerID(), SortingLayers::kDefaultId);
    Debug::setSink(nullptr);
    EXPECT_EQ(warnings.size(), 1u) << "an unknown name is reported once, not every frame";
}

class RecordingDrawer : public Behaviour, public MeshDrawer {
public:
    int calls = 0;
    void drawMesh(const MeshRenderer& renderer, DrawContext& context) override {
        ++calls;
        // The command's key is left unset here; the order of 7 the test expects has to come from
        // the context it is added to.
        DrawCommand c;
        c.label = "figure:" + renderer.sharedMaterial()->name();
        context.add(c);
    }
};

TEST_F(MaterialTest, MeshRendererDrawsThroughItsDrawerOrAsAPlaceholder) {
    GameObject* go = GameObject::create("Knight");
    auto* mesh = go->addComponent<MeshRenderer>();
    EXPECT_TRUE(drawFrame().empty()) << "no bounds, no drawer: nothing to show";

    // The bounds are a centre and half sizes. Doubled in x they reach from -1 to 1 and in y from 0
    // to 2, so the lower left corner is at pixel 440 and the top at 960 + 200 = 1160.
    mesh->setLocalBounds({{0, 1, 0}, {0.5f, 1, 0}});
    mesh->material()->setColor({0, 1, 0, 1});
    go->transform()->setLocalScale({2, 1, 1});
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].ellipse);
    EXPECT_EQ(commands[0].label, "Knight");
    EXPECT_EQ(commands[0].color, Color::green());
    EXPECT_NEAR(commands[0].corners[0].x, 440, 1e-3f);
    EXPECT_NEAR(commands[0].corners[2].y, 1160, 1e-3f);
    EXPECT_NEAR(mesh->bounds().size().x, 2, 1e-5f) << "world bounds width follows the scale";

    // The bounds are still set, so a single command shows that the drawer replaces the placeholder
    // instead of adding to it. The label carries "(Instance)" because material() was called above.
    auto* drawer = go->addComponent<RecordingDrawer>();
    mesh->setSortingOrder(7);
    commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(drawer->calls, 1);
    EXPECT_EQ(commands[0].label, "figure:Default-Material (Instance)");
    EXPECT_EQ(commands[0].key.order, 7) << "the drawer draws under the renderer's key";
}

}  // namespace
}  // namespace engine
