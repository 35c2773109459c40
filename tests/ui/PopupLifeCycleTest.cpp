/*
 * Follows a popup from opening to destruction and compares the exact frame of each step. Templates
 * hand every popup a shared log and a pointer to the test's frame counter, and the popup writes
 * what its listener and its own hook hear. Time moves only through advance, which keeps that
 * counter in line with the engine's frames. The later tests look at the order of callbacks when a
 * close ends and at the life of the dim background.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/ui/RecordingPopup.h"

namespace game {
namespace {
using testing::RecordingPopup;
using Steps = std::vector<std::string>;

// Registers a plain and an animated popup that differ only in their open and close states, so
// their timing can be compared directly.
class PopupLifeCycle : public testing::PopupFixture {
protected:
    PopupLifeCycle() {
        for (bool animated : {false, true}) {
            const std::string id = animated ? "Animated" : "Plain";
            // The values are read when a popup is created, not when the template is registered, so
            // a test may change destroyOnHide before it opens one. The fixture must outlive the
            // popups, which point at its frame counter.
            engine::Templates::add(CanvasGlobal::templatePath(id), [this, id, animated] {
                engine::GameObject* go = engine::GameObject::createUi(id);
                auto* popup = go->addComponent<RecordingPopup>();
                popup->log = log;
                popup->frame = &frameNow;
                popup->destroyOnHide = destroyOnHide;
                if (animated) testing::addOpenCloseStates(go);
                return go;
            });
        }
    }
    RecordingPopup* open(const std::string& id) {
        RecordingPopup* popup = global->showPopup<RecordingPopup>(id);
        // Listening starts before any frame is stepped, so PreOpen on the next frame is not
        // missed.
        if (popup) popup->listen();
        return popup;
    }
    void advance(int n) {
        for (int i = 0; i < n; ++i) {
            // The counter moves first, so whatever happens inside the step is logged with that
            // step's number.
            ++frameNow;
            step();
        }
    }

    std::shared_ptr<testing::StepLog> log = std::make_shared<testing::StepLog>();
    long frameNow = 0;
    bool destroyOnHide = true;
};

// One row of the timing table: when to call Close and the full log expected from it. The close
// frames must be in ascending order, because time only moves forward.
struct LifeCase {
    const char* name;
    bool animated;
    std::vector<long> closeAt;  // frames (after the opening frame 0) at which Close() is called
    Steps expected;             // listener steps and popup hooks, with their frames
};

// One frame is 1/120 s: Opened comes at 0.3 s (frame 36), an animated close ends 0.3 s after it starts.
const LifeCase kLifeCases[] = {
    {"plain", false, {40},
     {"PreOpen@1", "hook PreOpen@1", "Opened@36", "hook Opened@36", "PreClose@40", "hook PreClose@40", "Closed@41",
      "hook Closed@41"}},
    {"animated", true, {40},
     {"PreOpen@1", "hook PreOpen@1", "Opened@36", "hook Opened@36", "PreClose@40", "hook PreClose@40", "Closed@76",
      "hook Closed@76"}},
    {"plain closed while opening hears no Opened", false, {10},
     {"PreOpen@1", "hook PreOpen@1", "PreClose@10", "hook PreClose@10", "Closed@11", "hook Closed@11"}},
    {"animated closed while opening hears no Opened", true, {20},
     {"PreOpen@1", "hook PreOpen@1", "PreClose@20", "hook PreClose@20", "Closed@56", "hook Closed@56"}},
    {"closed in the frame of its opening hears PreOpen first", true, {0},
     {"PreOpen@0", "hook PreOpen@0", "PreClose@0", "hook PreClose@0", "Closed@36", "hook Closed@36"}},
    {"plain closed twice closes once", false, {40, 40},
     {"PreOpen@1", "hook PreOpen@1", "Opened@36", "hook Opened@36", "PreClose@40", "hook PreClose@40", "Closed@41",
      "hook Closed@41"}},
    {"animated closed again while closing closes once", true, {40, 50},
     {"PreOpen@1", "hook PreOpen@1", "Opened@36", "hook Opened@36", "PreClose@40", "hook PreClose@40", "Closed@76",
      "hook Closed@76"}},
};

TEST_F(PopupLifeCycle, StepsComeInOrderAtTheirFrames) {
    for (const LifeCase& c : kLifeCases) {
        SCOPED_TRACE(c.name);
        log->entries.clear();
        frameNow = 0;
        RecordingPopup* popup = open(c.animated ? "Animated" : "Plain");
        ASSERT_NE(popup, nullptr);
        // A weak reference, so the loop and the final check can see that the popup has been
        // destroyed without touching a dead pointer.
        engine::Ref<RecordingPopup> ref(popup);
        for (long at : c.closeAt) {
            // Close frames are absolute, so only the difference is stepped: {40, 50} advances 40
            // and then 10, while {40, 40} advances 40 and then 0 and closes twice in one frame.
            advance(static_cast<int>(at - frameNow));
            if (RecordingPopup* p = ref.get()) p->Close();
        }
        // One hundred frames exceed the 36 of an animated close, so a late or repeated step would
        // also land in the log.
        advance(100);
        EXPECT_EQ(log->entries, c.expected);
        EXPECT_FALSE(ref) << "destroyed on hide";
    }
}

TEST_F(PopupLifeCycle, TheEndOfACloseRunsInItsFixedOrder) {
    RecordingPopup* popup = open("Plain");
    Steps order;
    auto background = popup->backgroundObject;
    ASSERT_TRUE(background);
    popup->closeCallback = [&] { order.push_back(background ? "callback, background alive" : "callback"); };
    // This replaces the listener that open installed, which is why the log below holds only hook
    // entries.
    popup->setPopupListener([&](PopupAction a) {
        if (a == PopupAction::Closed) order.push_back("listener Closed");
    });
    // The blocker is read inside the callback because it must still be on at that moment; a popup
    // opened from here then takes it over without a gap.
    popup->setOnClosedListener([&] { order.push_back(blockerOn() ? "onClosed, blocker on" : "onClosed"); });
    log->entries.clear();
    popup->Close(popup->closeCallback);
    advance(1);
    EXPECT_EQ(order, (Steps{"callback", "listener Closed", "onClosed, blocker on"}));
    // Closing in the opening frame brings PreOpen forward to frame 0, ahead of PreClose.
    EXPECT_EQ(log->entries, (Steps{"hook PreOpen@0", "hook PreClose@0", "hook Closed@1"}));
    EXPECT_FALSE(blockerOn());
}

TEST_F(PopupLifeCycle, TheBackgroundFadesInAndOutAndGoes) {
    RecordingPopup* popup = open("Animated");
    engine::GameObject* background = popup->backgroundObject.get();
    ASSERT_NE(background, nullptr);
    auto* image = background->getComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0);
    EXPECT_EQ(background->transform()->parent(), global->transform());
    EXPECT_LT(background->transform()->siblingIndex(), popup->transform()->siblingIndex()) << "drawn below it";
    // At 1/120 s per frame, 36 frames are 0.3 s, by which time the dim has reached the alpha of
    // its configured colour.
    advance(36);
    EXPECT_NEAR(image->effectiveAlpha(), popup->backgroundColor.a, 1e-4);
    popup->Close();
    // The fade out is done after 24 frames, or 0.2 s, while the window is still closing.
    advance(24);
    EXPECT_NEAR(image->effectiveAlpha(), 0, 1e-4);
    engine::Ref<engine::GameObject> ref(background);
    // Together with the 24 above this makes 37 frames, one past the 36-frame close, so the
    // background object must be gone.
    advance(13);
    EXPECT_FALSE(ref);
}

TEST_F(PopupLifeCycle, APrivateBackgroundMeansNoDimAndNoTouchOutside) {
    engine::Templates::add(CanvasGlobal::templatePath("Private"), [] {
        engine::GameObject* go = engine::GameObject::createUi("Private");
        auto* popup = go->addComponent<RecordingPopup>();
        // Both flags are set to show that the private background wins: no shared dim is created,
        // so there is nothing outside the window to touch.
        popup->hasPrivateBackground = true;
        popup->hideOnTouchOut = true;
        return go;
    });
    RecordingPopup* popup = global->showPopup<RecordingPopup>("Private");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->backgroundObject);
    EXPECT_FALSE(find("PopupBackground"));
}

TEST_F(PopupLifeCycle, ATouchOnTheDimClosesWhenAsked) {
    engine::Templates::add(CanvasGlobal::templatePath("TouchOut"), [] {
        engine::GameObject* go = engine::GameObject::createUi("TouchOut");
        go->rectTransform()->setSizeDelta({300, 300});
        go->addComponent<RecordingPopup>()->hideOnTouchOut = true;
        return go;
    });
    engine::Ref<RecordingPopup> popup(global->showPopup<RecordingPopup>("TouchOut"));
    // Forty frames take the popup past its opening, which ends at frame 36.
    advance(40);
    // The point lies near a corner of the 1080 by 1920 screen, away from the 300 by 300 window, so
    // the dim receives the touch.
    const engine::Vector2 corner{20, 20};
    engine::Input::pointerDown(corner);
    advance(1);
    // Closing begins on the press itself; the release comes only afterwards.
    EXPECT_TRUE(popup && popup->isClosing());
    engine::Input::pointerUp(corner);
    advance(2);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace game
