/*
 * Opens dialogs through the fixture's global object and checks the order in which button
 * callbacks, popup events and the closed callback arrive. openRecorded() hooks them to one log,
 * and the tests then close the dialog by tap, back key or direct call and compare that log. The
 * last two tests check the removed title and the one-button form.
 */
#include <gtest/gtest.h>

#include "src/ui/popups/Dialog.h"
#include "tests/ui/PopupFixture.h"

namespace game {
namespace {
using Log = std::vector<std::string>;

class DialogTest : public testing::PopupFixture {
protected:
    // A cache entry alone is not enough: its reference is tested too, so a destroyed dialog reads
    // as null.
    Dialog* shown() {
        auto found = global->GOCache.find(CanvasGlobal::kDialogTwoButtonId);
        return found != global->GOCache.end() && found->second ? found->second->getComponent<Dialog>() : nullptr;
    }
    std::shared_ptr<DialogListener> openRecorded(bool callbackOnClosed) {
        auto listener = global->showDialogTwoButton("Title", "Content", "No", "Yes");
        listener->setActionOnLeftButtonClick([this] { log.push_back("left"); })
            .setActionOnRightButtonClick([this] { log.push_back("right"); })
            .setIsCallbackOnClosed(callbackOnClosed)
            .setOnClosedListener([this] { log.push_back("onClosedCallback"); });
        shown()->setPopupListener([this](PopupAction a) {
            if (a == PopupAction::PreClose) log.push_back("PreClose");
            // backgroundObject must be gone by the time Closed arrives; otherwise the logged text
            // differs and the comparison fails. shown() is used unchecked, so the dialog must
            // still be cached at this point.
            if (a == PopupAction::Closed) log.push_back(shown()->backgroundObject ? "Closed, dim up" : "Closed");
        });
        return listener;
    }
    Log log;
};

TEST_F(DialogTest, ButtonCallbacksComeBeforeOrAfterTheClose) {
    struct Case {
        bool callbackOnClosed;
        const char* button;
        Log expected;
    };
    // With the flag set, the button's callback moves behind PreClose but still comes ahead of
    // Closed.
    const Case cases[] = {
        {false, "ButtonLeft", {"left", "PreClose", "Closed", "onClosedCallback"}},
        {false, "ButtonRight", {"right", "PreClose", "Closed", "onClosedCallback"}},
        {true, "ButtonLeft", {"PreClose", "left", "Closed", "onClosedCallback"}},
        {true, "ButtonRight", {"PreClose", "right", "Closed", "onClosedCallback"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.callbackOnClosed ? " after the close" : " before the close"));
        log.clear();
        openRecorded(c.callbackOnClosed);
        step(40);
        ASSERT_TRUE(tap(c.button));
        step(2);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(shown(), nullptr) << "destroyed on hide";
    }
}

TEST_F(DialogTest, TheBackKeyRunsNoButtonButTheClosedCallback) {
    openRecorded(false);
    step(40);
    pressKey(engine::KeyCode::Escape);
    step(2);
    EXPECT_EQ(log, (Log{"PreClose", "Closed", "onClosedCallback"}));
}

TEST_F(DialogTest, ASecondClickWhileClosingRunsNothingMore) {
    openRecorded(false);
    step(40);
    Dialog* dialog = shown();
    // No step runs between these calls, so the later two hit a dialog that is already closing.
    dialog->onClickButtonRight();
    dialog->onClickButtonRight();
    dialog->onClickButtonLeft();
    step(2);
    EXPECT_EQ(log, (Log{"right", "PreClose", "Closed", "onClosedCallback"}));
}

TEST_F(DialogTest, AnEmptyTitleRemovesTheTitle) {
    global->showDialogTwoButton("", "Only content", "No", "Yes");
    Dialog* dialog = shown();
    // The removal gets one step to take effect before textTitle is read.
    step();
    EXPECT_FALSE(dialog->textTitle);
    EXPECT_EQ(dialog->textContent->text(), "Only content");
    EXPECT_EQ(dialog->textButtonLeft->text(), "No");
    EXPECT_EQ(dialog->textButtonRight->text(), "Yes");
}

TEST_F(DialogTest, TheTwoOneButtonSettersSetOneCallbackTheLaterWins) {
    auto listener = global->showDialogOneButton("T", "C", "OK");
    listener->setActionOnButtonClick([this] { log.push_back("first"); }).setActionOnLeftButtonClick([this] {
        log.push_back("second");
    });
    step(40);
    // The single button goes by the name ButtonLeft, so the left setter and the plain one write
    // the same callback and "second" replaces "first".
    ASSERT_TRUE(tap("ButtonLeft"));
    EXPECT_EQ(log, (Log{"second"}));
    EXPECT_EQ(find("ButtonRight"), nullptr);
}

}  // namespace
}  // namespace game
