/*
 * Drives the two popup queues: the lobby's, which runs action runners, and the in-game one, which
 * takes popup openers and can pause the run. Both show one window at a time and move on when the
 * current one closes. A queued step may carry a predicate, and a pausing step holds the run's
 * pause until its popup is gone. Tests close the visible popup and step a frame to let the queue
 * advance.
 */
#include <gtest/gtest.h>

#include "src/board/run/GcQuorl.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"
#include "src/ui/popups/PopupQueueMeta.h"
#include "tests/ui/RecordingPopup.h"

namespace game {
namespace {
using testing::RecordingPopup;

class PopupQueues : public testing::PopupFixture {
protected:
    PopupQueues() {
        for (const char* id : {"First", "Second", "SelfPausing"})
            addPopupTemplate<RecordingPopup>(CanvasGlobal::templatePath(id), id, [](RecordingPopup*) {});
        // The controller and the in-game queue sit on one object, and the step below lets all
        // components start before anything is queued.
        engine::GameObject* run = engine::GameObject::create("Run");
        controller = run->addComponent<GcQuorl>();
        ingame = run->addComponent<MetaPopupQueueIngame>();
        lobby = engine::GameObject::create("Lobby")->addComponent<PopupQueueMeta>();
        step();
    }
    // Returns a deferred opener, so the popup is made only when its turn comes. The id is kept as
    // a raw pointer, which is fine for the string literals passed here.
    RcCallback<Popup*> opener(const char* id) {
        return [this, id] { return global->showPopup<RecordingPopup>(std::string(id)); };
    }
    RecordingPopup* shownNamed(const char* id) {
        engine::GameObject* go = find(id);
        return go && go->activeInHierarchy() ? go->getComponent<RecordingPopup>() : nullptr;
    }
    void closeShown(const char* id) {
        // A failed assertion leaves only this helper, which still prevents the null call below;
        // the test itself goes on.
        ASSERT_NE(shownNamed(id), nullptr) << id;
        shownNamed(id)->Close();
    }

    GcQuorl* controller = nullptr;
    MetaPopupQueueIngame* ingame = nullptr;
    PopupQueueMeta* lobby = nullptr;
};

TEST_F(PopupQueues, TheLobbyShowsOneAtATimeTheNextInTheFrameOfTheFirstsClose) {
    bool drained = false;
    for (const char* id : {"First", "Second"}) {
        lobby->addToQueue(std::make_shared<ActionRunner>([this, id](ActionRunner::OnComplete done) {
            // The runner's completion is handed over as the closed listener, so the queue advances
            // when the popup has closed, not when it has opened.
            global->showPopup<RecordingPopup>(std::string(id))->setOnClosedListener(done);
        }));
    }
    lobby->setOnComplete([&] { drained = true; });
    // The first window is already there without a step, so an idle queue starts its first entry at
    // once.
    EXPECT_NE(shownNamed("First"), nullptr);
    EXPECT_EQ(shownNamed("Second"), nullptr);
    step(10);
    closeShown("First");
    step();
    EXPECT_NE(shownNamed("Second"), nullptr);
    EXPECT_TRUE(blockerOn()) << "the next popup opened before the first asked for the blocker to go";
    closeShown("Second");
    step();
    EXPECT_TRUE(drained);
    EXPECT_FALSE(blockerOn());
}

TEST_F(PopupQueues, APredicateIsAskedWhenTheTurnComes) {
    bool stillWanted = true;
    ingame->addPopupToQueue(opener("First"), false);
    ingame->addPopupToQueue(opener("Second"), false, [&] { return stillWanted; });
    ingame->addPopupToQueue(opener("SelfPausing"), false);
    // The answer changes after queuing, while First is still open; a predicate asked at queuing
    // time would have let Second through.
    stillWanted = false;
    closeShown("First");
    step();
    EXPECT_EQ(find("Second"), nullptr) << "skipped, never made";
    EXPECT_NE(shownNamed("SelfPausing"), nullptr);
}

TEST_F(PopupQueues, APausingStepPausesTheRunUntilItsPopupCloses) {
    ingame->addPopupToQueue(opener("First"), true);
    EXPECT_TRUE(controller->isPaused());
    closeShown("First");
    step();
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(PopupQueues, AQueuedPopupClosingLeavesAPauseItDidNotTakeAlone) {
    RecordingPopup* settings = global->showPopup<RecordingPopup>(std::string("SelfPausing"));
    // The explicit pause stands for one held by the settings window. First was queued without
    // pausing, so its close must not lift a pause owned by someone else.
    controller->pause();
    ingame->addPopupToQueue(opener("First"), false);
    closeShown("First");
    step();
    EXPECT_TRUE(controller->isPaused()) << "the self-pausing window is still open";
    settings->Close();
    controller->resume();
    step();
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(PopupQueues, ClosingTheCurrentPopupAndClearingShowsNothingBehindIt) {
    ingame->addPopupToQueue(opener("First"), true);
    ingame->addPopupToQueue(opener("Second"), false);
    // The count includes the popup on screen, so one shown and one waiting make 2.
    EXPECT_EQ(ingame->queuedCount(), 2);
    ingame->closeCurrentPopupAndClear();
    EXPECT_EQ(ingame->queuedCount(), 0);
    step(2);
    EXPECT_EQ(shownNamed("First"), nullptr);
    EXPECT_EQ(find("Second"), nullptr);
    // First was a pausing step, so clearing the queue has to give its pause back as well.
    EXPECT_FALSE(controller->isPaused());
    // The queue takes new steps afterwards.
    ingame->addPopupToQueue(opener("Second"), false);
    EXPECT_NE(shownNamed("Second"), nullptr);
}

TEST_F(PopupQueues, AWindowThatCannotOpenDoesNotStallTheQueue) {
    // This opener yields no popup although its step asks for a pause. No close will ever arrive,
    // so the queue must release the pause and move on by itself.
    ingame->addPopupToQueue([] { return static_cast<Popup*>(nullptr); }, true);
    ingame->addPopupToQueue(opener("First"), false);
    EXPECT_NE(shownNamed("First"), nullptr);
    EXPECT_FALSE(controller->isPaused());
}

}  // namespace
}  // namespace game
