/*
 * Drives an ActionQueue with scripted steps and compares a log of what ran and in what order. A
 * held step parks its completion in the shared pending map until the test calls complete(), while
 * an immediate step completes inside its own start; both write to the one log, as does the drain
 * callback. A step enqueued into an idle queue starts at once, so tests that watch for the drain
 * set its callback first. The last two tests advance engine time to cover delays.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "src/ui/popups/ActionQueue.h"
#include "src/ui/popups/DelayedActionRunner.h"

namespace game {
namespace {

class ActionQueueTest : public engine::testing::EngineFixture {
protected:
    // A step that records its start and keeps its completion for the test to call.
    std::shared_ptr<ActionRunner> held(const std::string& name) {
        return std::make_shared<ActionRunner>([this, name](ActionRunner::OnComplete done) {
            log.push_back("start " + name);
            pending[name] = std::move(done);
        });
    }
    std::shared_ptr<ActionRunner> immediate(const std::string& name) {
        return std::make_shared<ActionRunner>([this, name](ActionRunner::OnComplete done) {
            log.push_back("run " + name);
            done();
        });
    }
    // The end is logged before the completion is called, because that call may start the next step
    // or drain the queue before it returns. at() throws for a step that has not started.
    void complete(const std::string& name) {
        log.push_back("end " + name);
        pending.at(name)();
    }
    void drainedTo(ActionQueue& queue, bool once) {
        queue.setOnComplete([this] { log.push_back("drained"); }, once);
    }

    std::vector<std::string> log;
    std::map<std::string, ActionRunner::OnComplete> pending;
};

using Log = std::vector<std::string>;

TEST_F(ActionQueueTest, StepsRunInTurnEachAfterThePreviousCompleted) {
    ActionQueue queue;
    drainedTo(queue, false);
    queue.enqueue(held("a"));
    queue.enqueue(held("b"));
    queue.enqueue(held("c"));
    EXPECT_EQ(queue.count(), 3);
    complete("a");
    complete("b");
    complete("c");
    EXPECT_EQ(log, (Log{"start a", "end a", "start b", "end b", "start c", "end c", "drained"}));
    EXPECT_EQ(queue.count(), 0);
}

TEST_F(ActionQueueTest, StepsThatCompleteAtOnceUnwindInOneCall) {
    ActionQueue queue;
    drainedTo(queue, false);
    queue.enqueue(held("a"));
    queue.enqueue(immediate("b"));
    queue.enqueue(immediate("c"));
    // b and c finish inside their own start, so this single call runs both and drains the queue
    // before it returns.
    complete("a");
    EXPECT_EQ(log, (Log{"start a", "end a", "run b", "run c", "drained"}));
}

TEST_F(ActionQueueTest, ClearingWhileAStepRuns) {
    {
        SCOPED_TRACE("the running step's end still drains the queue");
        ActionQueue queue;
        drainedTo(queue, false);
        queue.enqueue(held("a"));
        queue.enqueue(held("b"));
        // b is dropped and never starts, but a is already under way, so its completion still
        // triggers the drain.
        queue.clear();
        complete("a");
        EXPECT_EQ(log, (Log{"start a", "end a", "drained"}));
    }
    log.clear();
    {
        SCOPED_TRACE("a step enqueued after the clear starts at once and is not removed by the old one's end");
        ActionQueue queue;
        drainedTo(queue, false);
        queue.enqueue(held("a"));
        queue.clear();
        queue.enqueue(held("b"));
        queue.enqueue(held("c"));
        // a's late completion belongs to a step no longer in the queue: b stays the running one
        // and c keeps waiting, so the count stays 2.
        complete("a");
        EXPECT_EQ(queue.count(), 2);
        complete("b");
        complete("c");
        EXPECT_EQ(log, (Log{"start a", "start b", "end a", "end b", "start c", "end c", "drained"}));
    }
}

TEST_F(ActionQueueTest, ACompletionCalledTwiceCountsOnce) {
    ActionQueue queue;
    drainedTo(queue, false);
    queue.enqueue(held("a"));
    queue.enqueue(held("b"));
    // Calling a copy directly bypasses complete(), so no end lines are logged. Were the second
    // call counted, it would end b and leave a count of 0.
    ActionRunner::OnComplete first = pending.at("a");
    first();
    first();
    EXPECT_EQ(queue.count(), 1);
    EXPECT_EQ(log, (Log{"start a", "start b"}));
}

TEST_F(ActionQueueTest, RemoveTakesAWaitingStepOut) {
    ActionQueue queue;
    auto b = held("b");
    queue.enqueue(held("a"));
    queue.enqueue(b);
    queue.enqueue(held("c"));
    queue.remove(b);
    complete("a");
    EXPECT_EQ(log, (Log{"start a", "end a", "start c"}));
}

TEST_F(ActionQueueTest, TheDrainCallbackRunsOnceOrEveryTime) {
    for (bool once : {true, false}) {
        log.clear();
        ActionQueue queue;
        drainedTo(queue, once);
        queue.enqueue(immediate("a"));
        queue.enqueue(immediate("b"));
        // Each immediate step finishes within its enqueue and leaves the queue empty, so two steps
        // mean two drains unless once is set.
        const int drains = static_cast<int>(std::count(log.begin(), log.end(), "drained"));
        EXPECT_EQ(drains, once ? 1 : 2) << "once " << once;
    }
}

TEST_F(ActionQueueTest, ADelayedQueueWaitsBetweenStepsAndBeforeDraining) {
    ActionQueue queue(0.5f);
    drainedTo(queue, false);
    queue.enqueue(immediate("a"));
    queue.enqueue(immediate("b"));
    EXPECT_EQ(log, (Log{"run a"}));
    // The 0.5 s delay runs out between 59 and 61 steps.
    step(59);
    EXPECT_EQ(log, (Log{"run a"}));
    step(2);
    EXPECT_EQ(log, (Log{"run a", "run b"}));
    step(61);
    EXPECT_EQ(log, (Log{"run a", "run b", "drained"}));
}

TEST_F(ActionQueueTest, ADelayedRunnerLastsItsDelayWhateverItsWork) {
    ActionQueue queue;
    drainedTo(queue, false);
    // Starts true so that the false below proves the work ran during enqueue and was handed an
    // empty completion; the 0.25 s delay alone ends the step.
    bool toldCompletion = true;
    queue.enqueue(std::make_shared<DelayedActionRunner>(0.25f, [&](ActionRunner::OnComplete done) {
        toldCompletion = static_cast<bool>(done);
        log.push_back("work");
    }));
    EXPECT_FALSE(toldCompletion);
    step(29);
    EXPECT_EQ(log, (Log{"work"}));
    step(2);
    EXPECT_EQ(log, (Log{"work", "drained"}));
}

}  // namespace
}  // namespace game
