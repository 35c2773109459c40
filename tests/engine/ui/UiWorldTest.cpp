/*
 * Checks that UI and input state belongs to the living engine and ends with it. One test destroys
 * an engine in the middle of a press, then looks for leftovers in a bare engine and in a rebuilt
 * copy of the same screen. The other makes the static calls while no engine exists, then confirms
 * that a new engine has received none of it. Both depend on engines being made strictly one after
 * another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHitArea.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

// Given both to the backend and to each step, so the two agree on the length of a frame.
constexpr double kFrame = 1.0 / 120.0;

// Claims every point in the world, so if one stayed registered, a hit test anywhere would find it.
// It is listed only while enabled.
class FixedHitArea : public Behaviour, public PointerHitArea {
public:
    bool containsWorldPoint(Vector2) const override { return true; }
    GameObject* hitObject() const override { return gameObject(); }
    void onEnable() override { PointerHitAreas::add(this); }
    void onDisable() override { PointerHitAreas::remove(this); }
};

// One engine with a button and a hit area in it. The engine is declared first, so it exists before
// the constructor body builds objects in it. The button is a plain pointer to an object of that
// engine and must not be used after it.
struct Scene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(kFrame));
    Button* button = nullptr;
    Vector2 centre;
    int clicks = 0;

    // The click listener captures this, so a Scene has to stay where it was built. The centre is
    // read after a first frame has run.
    Scene() {
        GameObject* root = uikit::canvas();
        button = uikit::image(root, "Button", {540, 960}, {300, 120})->gameObject()->addComponent<Button>();
        button->onClick.addListener([this] { ++clicks; });
        GameObject::create("World")->addComponent<FixedHitArea>();
        step();
        centre = RectTransformUtility::screenCenterOf(button->gameObject());
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step(kFrame);
    }
};

// Ignores the sprite and gives a size that differs from the 40 x 30 placeholder, which shows which
// reader answered.
SpriteView sevenSquare(const Sprite&) {
    SpriteView v;
    v.size = {7, 7};
    return v;
}

// An engine that goes with a canvas, a button held down and tinting, a world hit area, a key held, text
// input on and its own sprite reader leaves none of it to the next one.
TEST(UiWorld, TwoEnginesMadeInTurnShareNothing) {
    // Made outside the block so the same sprite can be read under both engines.
    const auto sprite = Sprite::placeholder("box", {40, 30});
    {
        Scene first;
        Input::pointerDown(first.centre);
        Input::keyDown(KeyCode::Escape);
        Input::setTextInputActive(true);
        Image::setSpriteReader(sevenSquare);
        first.step();
        // These checks prove that there is state to leak. Without them the empty results further
        // down could pass for the wrong reason.
        ASSERT_TRUE(first.button->isPointerDown());
        ASSERT_TRUE(first.button->targetGraphic()->isFading());
        ASSERT_EQ(Canvas::allCanvases().size(), 1u);
        ASSERT_EQ(Selectable::allSelectables().size(), 1u);
        ASSERT_EQ(PointerHitAreas::count(), 1u);
        ASSERT_TRUE(Input::getMouseButton(0));
        ASSERT_EQ(Image::readSprite(sprite.get()).size, Vector2(7, 7));
    }

    // This engine gets no scene, so anything found in the lists would come from the one before.
    auto second = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(kFrame));
    EXPECT_TRUE(Canvas::allCanvases().empty());
    EXPECT_TRUE(Selectable::allSelectables().empty());
    EXPECT_EQ(PointerHitAreas::count(), 0u);
    EXPECT_EQ(PointerHitAreas::hit({0, 0}), nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(Image::readSprite(sprite.get()).size, Vector2(40, 30));
    // Ends this engine before the third scene makes its own.
    second.reset();

    // The same screen built again starts unpressed: a release alone clicks nothing, a whole tap clicks once.
    Scene third;
    EXPECT_EQ(third.button->shownState(), Selectable::SelectionState::Normal);
    EXPECT_FALSE(EventSystem::current()->isPointerOverGameObject());
    // Had the first engine's press survived, this release over the same spot would complete it and
    // count as a click.
    Input::pointerUp(third.centre);
    third.step();
    EXPECT_EQ(third.clicks, 0);
    Input::pointerDown(third.centre);
    third.step();
    Input::pointerUp(third.centre);
    third.step();
    EXPECT_EQ(third.clicks, 1);
}

// Between engines, reads are empty, what is fed is dropped, the passes do nothing, and registering what
// needs a world to hold it is an error.
TEST(UiWorld, CallsWithoutAnEngineAreSafe) {
    // The whole test rests on this, so an engine left alive by another test stops it here.
    ASSERT_FALSE(Engine::exists());
    const auto sprite = Sprite::placeholder("box", {40, 30});
    FixedHitArea* area = nullptr;  // never dereferenced: there is no list to find it in
    struct Case {
        std::string call;
        std::function<void()> run;
    };
    // Each entry pairs a call with its name, which is printed if the call throws.
    const Case dropped[] = {
        {"pointerDown", [] { Input::pointerDown({10, 10}); }},
        {"pointerMove", [] { Input::pointerMove({20, 20}); }},
        {"keyDown", [] { Input::keyDown(KeyCode::Return); }},
        {"textTyped", [] { Input::textTyped("abc"); }},
        {"setTextInputActive", [] { Input::setTextInputActive(true); }},
        {"beginFrame", [] { Input::beginFrame(); }},
        {"forceUpdateCanvases", [] { Canvas::forceUpdateCanvases(); }},
        {"rebuildDirtyLayouts", [] { LayoutRebuilder::rebuildDirtyLayouts(); }},
        {"refreshAll", [] { Selectable::refreshAll(); }},
        {"advanceFades", [] { Graphic::advanceFades(1, 1); }},
        {"PointerHitAreas::remove", [&] { PointerHitAreas::remove(area); }},
    };
    for (const Case& c : dropped) EXPECT_NO_THROW(c.run()) << c.call;

    // Every read must show that the calls above left nothing: no touch from pointerDown, no Return
    // key, no "abc", and text input still off.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
    EXPECT_FALSE(Input::consumeKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_TRUE(Canvas::allCanvases().empty());
    EXPECT_TRUE(Selectable::allSelectables().empty());
    EXPECT_EQ(PointerHitAreas::hit({0, 0}), nullptr);
    EXPECT_EQ(EventSystem::current(), nullptr);
    // Reading a sprite works without an engine and gives the sprite's own size.
    EXPECT_EQ(Image::readSprite(sprite.get()).size, Vector2(40, 30));

    // Removing the same area was accepted above because there is nothing to undo. Adding has to
    // fail loudly, since the registration would otherwise be lost unnoticed.
    const Case refused[] = {
        {"PointerHitAreas::add", [&] { PointerHitAreas::add(area); }},
        {"setSpriteReader", [] { Image::setSpriteReader(sevenSquare); }},
    };
    for (const Case& c : refused) EXPECT_THROW(c.run(), std::logic_error) << c.call;

    // What was fed between engines does not reach the next one.
    Engine engine(std::make_unique<HeadlessBackend>(kFrame));
    // No frame has been stepped yet, so these values are what the new engine starts with.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::textInputActive());
}

}  // namespace
