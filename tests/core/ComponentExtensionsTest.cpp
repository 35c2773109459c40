/*
 * Checks the helper functions that work on components and objects: delayed calls, switching and
 * fading, random offsets, text writing and look-ups by interface. Most tests build a small
 * hierarchy, call a helper and read the effect from the components themselves. Order matters in
 * many of them, because the helpers choose by component order, by place in the hierarchy and by
 * whether an object is active. The small types declared first exist only to give the interface
 * look-ups something to find or to miss.
 */
#include "src/core/components/ComponentExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/IMarkerManager.h"
#include "src/ui/widgets/ButtonText.h"

namespace {

using engine::GameObject;
using game::ComponentExtensions;

struct IGlow {
    virtual ~IGlow() = default;
};
// No behaviour here implements this, so looking it up exercises the result for nothing found.
struct INeverImplemented {
    virtual ~INeverImplemented() = default;
};
class Glow : public engine::Behaviour, public IGlow {};
// Implements two interfaces on one behaviour, so the same component must turn up both as an IGlow
// and as the marker manager.
class GlowMarker : public engine::Behaviour, public IGlow, public game::IMarkerManager {};
class Plain : public engine::Behaviour {};

class ComponentExtensionsTest : public engine::testing::EngineFixture {
protected:
    Plain* host() { return GameObject::create("Host")->addComponent<Plain>(); }
};

TEST_F(ComponentExtensionsTest, DelayedCallsRunOnALaterFrameAndDieWithTheirObject) {
    Plain* owner = host();
    int calls = 0;
    ComponentExtensions::invokeDelayedOneFrame(owner, [&] { ++calls; });
    EXPECT_EQ(calls, 0);  // never inside the call
    step();
    EXPECT_EQ(calls, 1);

    ComponentExtensions::invokeDelayed(owner, 0.5f, {});  // no action: waits, then nothing
    ComponentExtensions::invokeDelayed(owner, 0.5f, [&] { ++calls; });
    // These 30 frames have to end before the 0.5 s delay does; otherwise the call would run before
    // the object is switched off.
    step(30);
    // Switching the object off drops its waiting calls for good. Switching it on again does not
    // restart them, which the 120 frames afterwards give ample time to show.
    owner->gameObject()->setActive(false);
    owner->gameObject()->setActive(true);
    step(120);
    EXPECT_EQ(calls, 1);  // switched off before the delay: never, even after switching on again

    const engine::RoutineHandle handle = ComponentExtensions::invokeDelayed(owner, 0.2f, [&] { ++calls; });
    owner->stopRoutine(handle);
    // Adds 10 instead of 1 so the total tells which call ran: 1 + 10 = 11, while a stopped call
    // that ran anyway would make it 12.
    ComponentExtensions::invokeDelayed(owner, 0.2f, [&] { calls += 10; });
    step(30);
    EXPECT_EQ(calls, 11);
}

TEST_F(ComponentExtensionsTest, ActivationAndAlpha) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    GameObject* list[] = {a, b};
    ComponentExtensions::setActiveAll(list, false);
    EXPECT_FALSE(a->activeSelf() || b->activeSelf());
    ComponentExtensions::setActiveTrue(b);
    EXPECT_TRUE(b->activeSelf());
    ComponentExtensions::setActiveFalse(b);
    EXPECT_FALSE(b->activeSelf());

    auto* sprite = GameObject::create("S")->addComponent<engine::SpriteRenderer>();
    sprite->setColor({0.2f, 0.4f, 0.6f, 1});
    ComponentExtensions::setAlpha(sprite, 0.25f);
    // Only the alpha may change; the three colour channels must come through as they were set.
    EXPECT_EQ(sprite->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    auto* image = GameObject::createUi("I")->addComponent<engine::Image>();
    image->setColor({1, 0, 0, 1});
    ComponentExtensions::setAlpha(image, 0);
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 0));
    EXPECT_EQ(ComponentExtensions::withAlpha({0, 1, 0, 1}, 0.5f), engine::Color(0, 1, 0, 0.5f));
}

TEST_F(ComponentExtensionsTest, RandomOffsetsDrawTwoOrThreeValues) {
    engine::Random::initState(5);
    const engine::Vector3 flat = ComponentExtensions::getRandomOffsetPosition(1, game::Dimension::TwoD);
    // Taken right after the helper, this is the third number of the seeded sequence. Replaying the
    // seed with two range draws must lead to the same number, which proves that the flat offset
    // does not draw for z.
    const float next = engine::Random::value();
    engine::Random::initState(5);
    EXPECT_FLOAT_EQ(flat.x, engine::Random::range(-1.0f, 1.0f));
    EXPECT_FLOAT_EQ(flat.y, engine::Random::range(-1.0f, 1.0f));
    EXPECT_FLOAT_EQ(flat.z, 0);
    EXPECT_FLOAT_EQ(engine::Random::value(), next);  // exactly two draws

    engine::Random::initState(5);
    const engine::Vector3 deep = ComponentExtensions::getRandomOffsetPosition(2, game::Dimension::ThreeD);
    engine::Random::initState(5);
    // Skips the draws for x and y, so the next one is the draw for z. value() and range() each use
    // up one number, so either can stand in for the other here.
    engine::Random::value();
    engine::Random::value();
    EXPECT_FLOAT_EQ(deep.z, engine::Random::range(-2.0f, 2.0f));
    EXPECT_LE(std::abs(ComponentExtensions::getRandomSignedNumber(3)), 3.0f);
}

TEST_F(ComponentExtensionsTest, FirstCharToUpper) {
    EXPECT_EQ(ComponentExtensions::FirstCharToUpper("abc"), "Abc");
    EXPECT_EQ(ComponentExtensions::FirstCharToUpper("a"), "A");
    EXPECT_EQ(ComponentExtensions::FirstCharToUpper(""), "");
    // In UTF-8 the first letter takes two bytes, so the helper has to convert a whole character;
    // changing just the first byte would not give this result.
    EXPECT_EQ(ComponentExtensions::FirstCharToUpper("élan vital"), "Élan vital");
    // A first character without an upper case comes back unchanged, as does the empty string
    // above.
    EXPECT_EQ(ComponentExtensions::FirstCharToUpper("9 lives"), "9 lives");
}

TEST_F(ComponentExtensionsTest, TextWritersFindTheirTextOnTheObjectOrAnActiveDescendant) {
    GameObject* sign = GameObject::create("Sign");
    GameObject* hidden = GameObject::create("Hidden", sign->transform());
    auto* hiddenText = hidden->addComponent<engine::TextMesh>();
    hidden->setActive(false);
    ComponentExtensions::trySetText(sign, "Shop");
    EXPECT_EQ(hiddenText->text(), "");  // an inactive child is not searched
    GameObject* shown = GameObject::create("Shown", sign->transform());
    auto* shownText = shown->addComponent<engine::TextMesh>();
    ComponentExtensions::trySetText(sign, "Shop");
    EXPECT_EQ(shownText->text(), "Shop");
    // Added after the child already holds "Shop": a text on the object itself takes precedence,
    // and the child keeps its old words.
    auto* own = sign->addComponent<engine::TextMesh>();
    ComponentExtensions::trySetText(sign, "Camp");
    EXPECT_EQ(own->text(), "Camp");
    EXPECT_EQ(shownText->text(), "Shop");

    GameObject* panel = GameObject::createUi("Panel");
    GameObject* label = GameObject::createUi("Label", panel->transform());
    auto* text = label->addComponent<engine::Text>();
    ComponentExtensions::trySetTextUi(panel, "Ready");
    EXPECT_EQ(text->text(), "Ready");
    // With no text to find, the call must simply return. There is nothing to compare, so the test
    // only requires that it does not fail.
    ComponentExtensions::trySetTextUi(GameObject::createUi("Empty"), "nothing to write into");
}

TEST_F(ComponentExtensionsTest, ButtonTextsAreWrittenByTheirPlaceInTheHierarchy) {
    GameObject* button = GameObject::createUi("Button");
    auto* buttonText = button->addComponent<game::ButtonText>();
    auto* main = GameObject::createUi("Main", button->transform())->addComponent<engine::Text>();
    main->setText("Buy");
    ComponentExtensions::setTextSecondary(buttonText, "x2");
    EXPECT_EQ(main->text(), "Buy");  // a single text: nothing changes

    GameObject* price = GameObject::createUi("Price", button->transform());
    auto* second = price->addComponent<engine::Text>();
    // Nested under the price rather than beside it, yet it counts as the third text: the order is
    // a walk through the hierarchy, parent before child, and not a matter of depth.
    auto* third = GameObject::createUi("Old", price->transform())->addComponent<engine::Text>();
    ComponentExtensions::setTextSecondary(buttonText, "100");
    ComponentExtensions::setTextTertiary(buttonText, "150");
    EXPECT_EQ(main->text(), "Buy");
    EXPECT_EQ(second->text(), "100");
    EXPECT_EQ(third->text(), "150");
}

TEST_F(ComponentExtensionsTest, InterfaceLookUpsTakeBehavioursInOrderAndRefuseClassTypes) {
    GameObject* root = GameObject::create("Root");
    auto* first = root->addComponent<Glow>();
    root->addComponent<Plain>();
    auto* marker = root->addComponent<GlowMarker>();
    GameObject* child = GameObject::create("Child", root->transform());
    auto* childGlow = child->addComponent<Glow>();
    GameObject* off = GameObject::create("Off", root->transform());
    off->addComponent<Glow>();
    // Its Glow is missing from the list expected from the children's look-up, because inactive
    // children are skipped.
    off->setActive(false);

    EXPECT_EQ(ComponentExtensions::GetInterfaces<IGlow>(root), (std::vector<IGlow*>{first, marker}));
    EXPECT_EQ(ComponentExtensions::GetInterfacesInChildren<IGlow>(root),
              (std::vector<IGlow*>{first, marker, childGlow}));
    EXPECT_EQ(ComponentExtensions::GetInterface<IGlow>(root), first);
    // The search in children starts with the object itself, so child finds its own Glow although
    // it has no children.
    EXPECT_EQ(ComponentExtensions::GetInterfaceInChildren<IGlow>(child), childGlow);
    EXPECT_EQ(ComponentExtensions::getMarkerManager(root), marker);
    game::IMarkerManager* found = nullptr;
    EXPECT_FALSE(ComponentExtensions::tryGetMarkerManager(child, found));
    EXPECT_EQ(found, nullptr);

    INeverImplemented* none = nullptr;
    EXPECT_TRUE(ComponentExtensions::GetInterfaces<INeverImplemented>(root).empty());
    EXPECT_FALSE(ComponentExtensions::tryGetInterface<INeverImplemented>(root, none));
    // Root does hold a Glow, so the exception is about the type asked for: a class is refused
    // where an interface is expected, instead of being looked up.
    EXPECT_THROW(ComponentExtensions::GetInterfaces<Glow>(root), std::invalid_argument);
    EXPECT_THROW(ComponentExtensions::GetInterface<engine::Text>(root), std::invalid_argument);
}

TEST_F(ComponentExtensionsTest, AddUniqueComponentAddsOnce) {
    GameObject* go = GameObject::create("Go");
    Plain* a = ComponentExtensions::addUniqueComponent<Plain>(go);
    // The second call hands back the existing component, so callers can use the result without
    // knowing who added it.
    EXPECT_EQ(ComponentExtensions::addUniqueComponent<Plain>(go), a);
    EXPECT_EQ(go->getComponents<Plain>().size(), 1u);
}

}  // namespace
