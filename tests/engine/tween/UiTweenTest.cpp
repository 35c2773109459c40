/*
 * Runs the UI tween shortcuts frame by frame on real components and reads back what they leave
 * there. A table holds, for one shortcut, the functions that add its component, start a one second
 * tween and read the value, so two tests can share it: one follows the value to its end, the other
 * destroys the target partway. The last test covers deactivation and null targets and reads the
 * messages the fixture collected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class UiTweens : public tweentest::TweenFixture {};

// One UI shortcut: what it drives on a fresh object, and the colour it leaves there.
struct Shortcut {
    const char* name;
    std::function<Component*(GameObject*)> add;  // the driven component
    // Has to agree with add on the type: the Component* is cast back without a check, so a
    // mismatched pair would be undefined behaviour.
    std::function<Tween(Component*)> make;       // a 1 s tween of it
    std::function<Color(Component*)> read;       // alpha in a, else the colour
    Color end;
};

const Color kRed{1, 0, 0, 1};

std::vector<Shortcut> shortcuts() {
    auto graphicColor = [](Component* c) { return static_cast<Graphic*>(c)->color(); };
    return {
        {"fade a canvas group", [](GameObject* go) { return go->addComponent<CanvasGroup>(); },
         [](Component* c) { return Tweens::doFade(static_cast<CanvasGroup*>(c), 0.25f, 1); },
         [](Component* c) { return Color{0, 0, 0, static_cast<CanvasGroup*>(c)->alpha()}; }, {0, 0, 0, 0.25f}},
        {"fade an image", [](GameObject* go) { return go->addComponent<Image>(); },
         [](Component* c) { return Tweens::doFade(static_cast<Image*>(c), 0.25f, 1); }, graphicColor,
         {1, 1, 1, 0.25f}},
        {"fade a text", [](GameObject* go) { return go->addComponent<Text>(); },
         [](Component* c) { return Tweens::doFade(static_cast<Text*>(c), 0.25f, 1); }, graphicColor,
         {1, 1, 1, 0.25f}},
        {"colour an image", [](GameObject* go) { return go->addComponent<Image>(); },
         [](Component* c) { return Tweens::doColor(static_cast<Image*>(c), kRed, 1); }, graphicColor, kRed},
    };
}

TEST_F(UiTweens, ShortcutsReachTheirEndAndTargetTheirComponent) {
    for (const Shortcut& s : shortcuts()) {
        SCOPED_TRACE(s.name);
        Component* c = s.add(GameObject::createUi("ui"));
        const Color start = s.read(c);
        // Linear easing makes the midpoint predictable: a fade from 1 to 0.25 has to read 0.625
        // there. A frame is 1/120 s, so 60 of them are half of the tween.
        Tween t = s.make(c).setEase(Ease::Linear);
        step(60);
        const Color half = s.read(c);
        EXPECT_NEAR(half.r, (start.r + s.end.r) / 2, 1e-4);
        EXPECT_NEAR(half.g, (start.g + s.end.g) / 2, 1e-4);
        EXPECT_NEAR(half.b, (start.b + s.end.b) / 2, 1e-4);
        EXPECT_NEAR(half.a, (start.a + s.end.a) / 2, 1e-4);
        EXPECT_TRUE(Tweens::isTweening(c));
        step(60);
        const Color end = s.read(c);
        EXPECT_EQ(end.r, s.end.r);
        EXPECT_EQ(end.g, s.end.g);
        EXPECT_EQ(end.b, s.end.b);
        EXPECT_EQ(end.a, s.end.a);
        EXPECT_FALSE(t.isActive());
        Object::destroy(c->gameObject());
        step();
    }
}

TEST_F(UiTweens, ShortcutsDieWithTheirObjectOrComponent) {
    for (const Shortcut& s : shortcuts()) {
        for (bool wholeObject : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (wholeObject ? ", object destroyed" : ", component destroyed"));
            GameObject* go = GameObject::createUi("ui");
            // Goes null with the object, so the clean-up below destroys go just in the case where
            // the component alone was removed.
            Ref<GameObject> left(go);
            Component* c = s.add(go);
            std::vector<TweenOutcome> outcomes;
            Tween t = s.make(c).onKill([&](TweenOutcome o) { outcomes.push_back(o); });
            step(30);
            Object::destroy(wholeObject ? static_cast<Object*>(go) : c);
            step();
            // Thirty frames are a quarter of the tween, so it can't have completed by itself. A
            // single entry also shows that the kill is reported once.
            EXPECT_EQ(outcomes, std::vector<TweenOutcome>{TweenOutcome::Killed});
            EXPECT_FALSE(t.isActive());
            if (GameObject* alive = left.get()) Object::destroy(alive);
            step();
        }
    }
}

TEST_F(UiTweens, DeactivationLeavesThemRunningAndNullIsRefused) {
    GameObject* go = GameObject::createUi("ui");
    auto* group = go->addComponent<CanvasGroup>();
    Tween t = Tweens::doFade(group, 0, 0.5f);
    go->setActive(false);  // linked to die with the object, not to stop with it
    step(60);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(t.isActive());

    // The casts choose between the two doFade overloads, which a bare nullptr would leave
    // ambiguous.
    EXPECT_FALSE(Tweens::doFade(static_cast<CanvasGroup*>(nullptr), 0, 1).isActive());
    EXPECT_FALSE(Tweens::doFade(static_cast<Graphic*>(nullptr), 0, 1).isActive());
    EXPECT_FALSE(Tweens::doColor(nullptr, kRed, 1).isActive());
    // Comparing the whole list also shows that nothing else above plain log level was reported
    // during this test.
    EXPECT_EQ(logged, (std::vector<std::string>{"Tweens::doFade: no canvas group given",
                                                "Tweens::doFade: no graphic given",
                                                "Tweens::doColor: no graphic given"}));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
