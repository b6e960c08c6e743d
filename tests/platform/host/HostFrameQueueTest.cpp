/*
 * Checks how tasks handed to Post wait in the queue until Drain runs them on the thread that owns
 * it. The first test follows order and thread identity, the second posts from four threads while
 * the test thread drains, and the third fills the queue to its limit and clears it. The tasks
 * capture locals by reference, so they must run or be cleared before the test returns.
 */
#include "platform/host/HostFrameQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(HostFrameQueue, RunsPostedTasksInOrderOnTheDrainingThreadOnly) {
    host::FrameQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        // Posted while draining: waits for the next drain.
        queue.Post([&] { ran.push_back(3); });
    });
    // An empty function is not queued: Pending stays at 2.
    queue.Post({});
    EXPECT_EQ(queue.Pending(), 2u);
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(queue.OnFrameThread());
    bool other = true;
    std::thread([&] { other = queue.OnFrameThread(); }).join();
    EXPECT_FALSE(other);
}

TEST(HostFrameQueue, TasksPostedFromOtherThreadsAllArriveOnce) {
    host::FrameQueue queue;
    std::atomic<int> posted{0};
    // A plain int will do, as the increments run inside Drain on this thread.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                queue.Post([&ran] { ++ran; });
                posted.fetch_add(1);
            }
        });
    // The counter goes up after Post returns, so at 800 every task has been handed over. The Drain
    // after the joins runs those that came in behind the loop's last one.
    while (posted.load() < 800)
        queue.Drain();
    for (std::thread& thread : threads)
        thread.join();
    queue.Drain();
    EXPECT_EQ(ran, 800);
}

TEST(HostFrameQueue, AFullQueueDropsNewTasksAndClearDropsWaitingOnes) {
    host::FrameQueue queue;
    int ran = 0;
    for (size_t i = 0; i < host::FrameQueue::MAX_PENDING + 5; ++i)
        queue.Post([&ran] { ++ran; });
    EXPECT_EQ(queue.Pending(), host::FrameQueue::MAX_PENDING);
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
