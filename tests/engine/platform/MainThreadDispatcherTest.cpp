/*
 * Checks the queue that carries work from other threads to the main one. Actions go in through
 * post from whichever thread and run when the main thread calls runPending. The queue is static
 * and outlives a test, so the fixture empties it before and after.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "engine/platform/MainThreadDispatcher.h"

using engine::MainThreadDispatcher;
using enginetest::LogCapture;

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::clear(); }
    void TearDown() override { MainThreadDispatcher::clear(); }
};

TEST_F(MainThreadDispatcherTest, RunsOldestFirstAndOnlyWhatWasQueuedBefore) {
    std::vector<int> order;
    MainThreadDispatcher::post([&] {
        order.push_back(1);
        MainThreadDispatcher::post([&] { order.push_back(3); });  // next call
    });
    MainThreadDispatcher::post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());  // nothing runs inside post

    // This call takes on the two actions queued before it; the one posted by the first action
    // while it runs waits for the next call. Otherwise an action that posts itself again would
    // keep runPending from returning.
    MainThreadDispatcher::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadDispatcher::pendingCount(), 1u);
    MainThreadDispatcher::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    MainThreadDispatcher::runPending();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(MainThreadDispatcherTest, AThrowingActionIsLoggedAndTheRestRun) {
    LogCapture log;
    std::vector<int> order;
    MainThreadDispatcher::post([&] { order.push_back(1); });
    MainThreadDispatcher::post([] { throw std::runtime_error("boom"); });
    // An int is not a std::exception, so catching that type alone would let this one escape and
    // stop the actions behind it.
    MainThreadDispatcher::post([] { throw 42; });
    MainThreadDispatcher::post([&] { order.push_back(2); });
    MainThreadDispatcher::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.count(engine::LogType::Exception), 2);
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(MainThreadDispatcherTest, ManyThreadsLoseNothingAndKeepEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen] {
            // Nothing locks seen: the workers only queue these actions, and the pushes happen
            // inside runPending on the test's thread, the same one that adds up the sizes in
            // drained.
            for (int i = 0; i < kPerThread; ++i) MainThreadDispatcher::post([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    // Drain while the producers run, as the frame loop would.
    auto drained = [&] {
        std::size_t total = 0;
        for (auto& s : seen) total += s.size();
        return total;
    };
    while (drained() < static_cast<std::size_t>(kThreads * kPerThread)) {
        // This extra action records which thread runs the queue while the workers are still
        // posting.
        MainThreadDispatcher::post([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
        MainThreadDispatcher::runPending();
        std::this_thread::yield();
    }
    for (auto& th : threads) th.join();
    MainThreadDispatcher::runPending();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, RefusesToRunOffTheMainThread) {
    LogCapture log;
    bool ran = false;
    MainThreadDispatcher::post([&] { ran = true; });
    bool workerIsMain = true;
    std::thread([&] {
        workerIsMain = MainThreadDispatcher::isMainThread();
        // The refused call logs one error and leaves the action queued, so the main thread can
        // still run it below.
        MainThreadDispatcher::runPending();
    }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThreadDispatcher::isMainThread());
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.errors(), 1);
    MainThreadDispatcher::runPending();
    EXPECT_TRUE(ran);
}
