/*
 * Drives sliders, toggles, tint fades and canvas groups through their setters and through
 * simulated presses, then checks values, events and what is shown. Every test hangs its widgets
 * from the fixture's canvas. Input and fades take effect only as frames are stepped, so the steps
 * between an action and its check are part of each test. The slider and group tests run from
 * tables, and each row starts from a known state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

class Widgets : public engine::testing::EngineFixture {
protected:
    Widgets() { root = uikit::canvas(); }
    GameObject* root;
};

// The first three fields set up the slider, set is the value passed in, and the last two are the
// expected results.
struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float value;
    float normalized;
};

TEST_F(Widgets, SliderClampsRoundsAndMovesItsFill) {
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {0, 1, false, 1.7f, 1, 1},
        {0, 1, false, -3, 0, 0},
        {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {0, 10, true, 3.4f, 3, 0.3f},
        {0, 10, true, 2.5f, 2, 0.2f},  // half to even
        {0, 10, true, 3.5f, 4, 0.4f},
        {5, 5, false, 9, 5, 0},        // an empty range reads as 0
    };
    GameObject* go = uikit::image(root, "Slider", {540, 960}, {600, 40})->gameObject();
    auto* slider = go->addComponent<Slider>();
    // The fill's parent has the size of the slider, so the fill's anchors read directly as a
    // fraction of the slider's width.
    GameObject* fillArea = uikit::box(go, "FillArea", {300, 20}, {600, 40});
    RectTransform* fill = uikit::box(fillArea, "Fill", {0, 0}, {0, 0})->rectTransform();
    slider->setFillRect(fill);
    std::vector<float> reported;
    slider->onValueChanged.addListener([&](float v) { reported.push_back(v); });
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " set " << c.set);
        // Each row starts from the same wide range and value, whatever the row before left behind.
        // Setting the minimum before the maximum keeps the range from ever being inverted here,
        // even on the way to 5..5.
        slider->setWholeNumbers(false);
        slider->setMinValue(-1000);
        slider->setMaxValue(1000);
        slider->setValueWithoutNotify(-999);
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        reported.clear();
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-6f);
        // The right anchor follows the rounded value, not the one passed in: 3.4 on 0..10 becomes
        // 3 and gives 0.3. For the range 5..5 the fraction is 0 instead of a division by zero.
        EXPECT_NEAR(fill->anchorMax().x, c.normalized, 1e-6f);
        EXPECT_EQ(fill->anchorMin().x, 0);
    }
    // Setting the same value again raises nothing.
    slider->setMinValue(0);
    slider->setMaxValue(1);
    slider->setWholeNumbers(false);
    slider->setValue(0.5f);
    // Drops the report of the first change to 0.5, so only the repeated call could add one.
    reported.clear();
    slider->setValue(0.5f);
    EXPECT_TRUE(reported.empty());

    // A press sets the value from where it lands.
    Input::pointerDown({540 - 300 + 150, 960});
    step();
    Input::pointerUp({540 - 300 + 150, 960});
    step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
}

TEST_F(Widgets, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* group = root->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // One history per toggle, in the order the events arrive.
    std::vector<std::vector<bool>> changes(3);
    for (int i = 0; i < 3; ++i) {
        Image* bg = uikit::image(root, "T" + std::to_string(i), {200.0f + 300.0f * static_cast<float>(i), 960}, {100, 100});
        auto* t = bg->gameObject()->addComponent<Toggle>();
        Image* check = uikit::image(bg->gameObject(), "Check" + std::to_string(i), {50, 50}, {50, 50});
        // The check mark lies over the middle of its toggle. Taking no raycasts, it leaves the tap
        // to the background behind it.
        check->setRaycastTarget(false);
        t->setGraphic(check);
        t->setGroup(group);
        // The index is captured by value because the loop variable changes, while changes is
        // shared by reference.
        t->onValueChanged.addListener([&changes, i](bool on) { changes[static_cast<std::size_t>(i)].push_back(on); });
        toggles.push_back(t);
    }
    tap("T0");
    EXPECT_TRUE(toggles[0]->isOn());
    tap("T2");
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The first tap reported true. The false came from the group when T2 was switched on, without
    // a tap on T0 itself.
    EXPECT_EQ(changes[0], (std::vector<bool>{true, false}));
    tap("T2");  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // Gives the check marks time to finish fading before their alpha is read.
    stepSeconds(0.2);
    EXPECT_EQ(toggles[2]->graphic()->tintColor().a, 1);
    EXPECT_EQ(toggles[0]->graphic()->tintColor().a, 0);

    group->setAllowSwitchOff(true);
    // The same tap that changed nothing before now switches the last toggle off.
    tap("T2");
    EXPECT_FALSE(group->anyTogglesOn());
    toggles[1]->setIsOnWithoutNotify(true);
    // T1 was never tapped and its one change was silent, so its history stays empty.
    EXPECT_TRUE(changes[1].empty());
}

// A fade stopped by setting the tint and started again runs at its own pace, not twice as fast.
TEST_F(Widgets, ARestartedTintFadeRunsOnce) {
    Image* img = uikit::image(root, "Panel", {540, 960}, {100, 100});
    img->crossFadeAlpha(0, 1, true);
    // Setting the tint stops the first fade and puts alpha back to 1, where the second one starts.
    img->setTintColor(Color::white());
    img->crossFadeAlpha(0, 1, true);
    stepSeconds(0.5);
    EXPECT_TRUE(img->isFading());
    // One fade of 1 s is halfway after 0.5 s. If the first were still running beside it, alpha
    // would already be near 0. The tolerance covers about two frames at 120 a second.
    EXPECT_NEAR(img->tintColor().a, 0.5f, 0.02f);
    stepSeconds(0.5);
    step();  // frame times summed in single precision fall just short of 1 s
    EXPECT_FALSE(img->isFading());
    EXPECT_FLOAT_EQ(img->tintColor().a, 0);
}

// A group above a button: the button's shown state follows each change of what the groups say, by the
// next frame, with no event on the button itself.
struct GroupChangeCase {
    const char* what;
    bool grandLocked;  // the grandparent's group starts non-interactable
    // The objects come in as arguments because they are built anew for each row, after the table
    // has been written.
    std::function<void(GameObject* grand, CanvasGroup* grandGroup, CanvasGroup* parentGroup, GameObject* button,
                       GameObject* lockedPanel)>
        change;
    // In every row this differs from the state the button starts in, so a button that missed the
    // change fails the check.
    Selectable::SelectionState shown;
};

TEST_F(Widgets, ASelectableFollowsEveryChangeOfTheGroupsAboveIt) {
    using S = Selectable::SelectionState;
    const std::vector<GroupChangeCase> cases = {
        {"a group turns non-interactable", false,
         [](GameObject*, CanvasGroup*, CanvasGroup* g, GameObject*, GameObject*) { g->setInteractable(false); }, S::Disabled},
        {"a group turns interactable again", true,
         [](GameObject*, CanvasGroup* g, CanvasGroup*, GameObject*, GameObject*) { g->setInteractable(true); }, S::Normal},
        {"the locking group is switched off", true,
         [](GameObject*, CanvasGroup* g, CanvasGroup*, GameObject*, GameObject*) { g->setEnabled(false); }, S::Normal},
        {"a switched-off locking group comes on", false,
         [this](GameObject* grand, CanvasGroup*, CanvasGroup*, GameObject*, GameObject*) {
             // The new group is switched off before it is made non-interactable, and a frame
             // passes in between, so enabling it is the only change left to notice.
             auto* lock = grand->addComponent<CanvasGroup>();
             lock->setEnabled(false);
             lock->setInteractable(false);
             step();
             lock->setEnabled(true);
         },
         S::Disabled},
        {"the locking group is destroyed", true,
         [](GameObject*, CanvasGroup* g, CanvasGroup*, GameObject*, GameObject*) { Object::destroyImmediate(g); }, S::Normal},
        {"a group below the lock ignores its parents", true,
         [](GameObject*, CanvasGroup*, CanvasGroup* g, GameObject*, GameObject*) { g->setIgnoreParentGroups(true); }, S::Normal},
        {"the button moves under a locked panel", false,
         [](GameObject*, CanvasGroup*, CanvasGroup*, GameObject* b, GameObject* locked) {
             b->transform()->setParent(locked->transform());
         },
         S::Disabled},
        {"the button's parent moves under a locked panel", false,
         [](GameObject*, CanvasGroup*, CanvasGroup* g, GameObject*, GameObject* locked) {
             // The group sits on the button's parent, so this moves the button along without
             // touching the button's own parent link.
             g->transform()->setParent(locked->transform());
         },
         S::Disabled},
        {"the button moves out from under the lock", true,
         [this](GameObject*, CanvasGroup*, CanvasGroup*, GameObject* b, GameObject*) {
             // The canvas object carries no CanvasGroup, so nothing above the button locks it any
             // more.
             b->transform()->setParent(root->transform());
         },
         S::Normal},
    };
    for (const GroupChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The tree is Grand, Parent, Button, with Locked standing beside Grand as a place to move
        // things to.
        GameObject* grand = uikit::box(root, "Grand", {540, 960}, {600, 600});
        auto* grandGroup = grand->addComponent<CanvasGroup>();
        grandGroup->setInteractable(!c.grandLocked);
        GameObject* parent = uikit::box(grand, "Parent", {300, 300}, {400, 400});
        auto* parentGroup = parent->addComponent<CanvasGroup>();
        GameObject* locked = uikit::box(root, "Locked", {200, 200}, {100, 100});
        locked->addComponent<CanvasGroup>()->setInteractable(false);
        Image* face = uikit::image(parent, "Button", {200, 200}, {100, 100});
        auto* button = face->gameObject()->addComponent<Button>();
        step(2);
        // Confirms that the starting state has settled before the change is made.
        ASSERT_EQ(button->shownState(), c.grandLocked ? S::Disabled : S::Normal);
        c.change(grand, grandGroup, parentGroup, button->gameObject(), locked);
        step();
        EXPECT_EQ(button->shownState(), c.shown);
        EXPECT_EQ(button->currentSelectionState(), c.shown);
        // Some rows move the button out of Grand, so it is destroyed by itself first. Destroying
        // Grand alone would leave it behind under the canvas for the next row.
        Object::destroyImmediate(button->gameObject());
        Object::destroyImmediate(grand);
        Object::destroyImmediate(locked);
        step();
    }
}

}  // namespace
