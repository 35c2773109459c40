/*
 * Presses Escape through the fixture and checks which listener on the BackPressHandler stack
 * answers. Popups join the stack above listeners added earlier and leave it when they start to
 * close, while one that refuses to close still uses up the press. RootPanel sits at the bottom and
 * counts the presses that reach it.
 */
#include <gtest/gtest.h>

#include "src/ui/popups/BackPressHandler.h"
#include "tests/ui/RecordingPopup.h"

namespace game {
namespace {
using testing::RecordingPopup;
using testing::StubbornPopup;

// The lobby's root panel answers false: the back key does nothing there.
struct RootPanel : BackPressListener {
    int asked = 0;
    bool onBackPress() override {
        ++asked;
        return BackPressHandler::BACK_PRESS_DISABLED;
    }
};

class BackKey : public testing::PopupFixture {
protected:
    BackKey() {
        for (const char* id : {"Older", "Newer"})
            engine::Templates::add(CanvasGlobal::templatePath(id), [id] {
                engine::GameObject* go = engine::GameObject::createUi(id);
                // Hidden popups are kept, so the tests can still read their pointers after the
                // close has ended.
                go->addComponent<RecordingPopup>()->destroyOnHide = false;
                testing::addOpenCloseStates(go);
                return go;
            });
        addPopupTemplate<StubbornPopup>(CanvasGlobal::templatePath("Stubborn"), "Stubborn", [](StubbornPopup*) {});
    }
    void back() { pressKey(engine::KeyCode::Escape); }
    // A closing popup stays active until its animation ends, so activeSelf() alone would not tell.
    bool shown(Popup* p) { return p->gameObject()->activeSelf() && !p->isClosing(); }
};

TEST_F(BackKey, ClosesFromTheNewestDownEvenDuringACloseAnimation) {
    RootPanel root;
    BackPressHandler::addListener(&root);
    RecordingPopup* older = global->showPopup<RecordingPopup>("Older");
    RecordingPopup* newer = global->showPopup<RecordingPopup>("Newer");
    step(40);
    back();
    EXPECT_TRUE(newer->isClosing());
    EXPECT_TRUE(shown(older));
    back();  // the newer one is still animating out
    EXPECT_TRUE(older->isClosing());
    step(40);
    EXPECT_FALSE(older->gameObject()->activeSelf());
    EXPECT_FALSE(newer->gameObject()->activeSelf());
    // Both popups are off the stack, so this third press is the first to reach the root.
    back();
    EXPECT_EQ(root.asked, 1);
    EXPECT_EQ(BackPressHandler::listeners().size(), 1u);
    // The stack holds plain pointers, so a local listener must be taken off before it goes out of
    // scope.
    BackPressHandler::removeListener(&root);
}

TEST_F(BackKey, APopupThatRefusesKeepsTheKeyFromThoseBelow) {
    RecordingPopup* below = global->showPopup<RecordingPopup>("Older");
    StubbornPopup* top = global->showPopup<StubbornPopup>("Stubborn");
    step(40);
    back();
    back();
    step(40);
    EXPECT_TRUE(shown(top));
    EXPECT_TRUE(shown(below));
    // Close() called directly does work on the popup that refused the key, and lets the next press
    // through to the one below.
    top->Close();
    step(2);
    back();
    EXPECT_TRUE(below->isClosing());
}

TEST_F(BackKey, TheStackKeepsOneEntryPerListenerInItsPlace) {
    RootPanel a, b;
    BackPressHandler::addListener(&a);
    BackPressHandler::addListener(&b);
    BackPressHandler::addListener(&a);
    // Adding a again does not move it to the top, which would give b, a. Of the two removals
    // below, the second finds nothing and changes nothing.
    EXPECT_EQ(BackPressHandler::listeners(), (std::vector<BackPressListener*>{&a, &b}));
    BackPressHandler::removeListener(&a);
    BackPressHandler::removeListener(&a);
    EXPECT_EQ(BackPressHandler::listeners(), (std::vector<BackPressListener*>{&b}));
    BackPressHandler::removeListener(&b);
}

TEST_F(BackKey, APopupReopenedDuringItsCloseTakesTheKeyAgain) {
    RecordingPopup* popup = global->showPopup<RecordingPopup>("Older");
    step(40);
    back();
    // The entry goes when the close begins, not when it ends, so reopening has to put it back.
    EXPECT_TRUE(BackPressHandler::listeners().empty());
    step(10);
    global->showPopup<RecordingPopup>("Older");
    EXPECT_FALSE(popup->isClosing());
    step(40);
    EXPECT_TRUE(shown(popup)) << "the cancelled close does not hide it";
    back();
    EXPECT_TRUE(popup->isClosing());
}

}  // namespace
}  // namespace game
