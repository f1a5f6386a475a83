/*
 * Holds six tasks on one latch to show that a seventh still gets to run, then feeds twenty
 * throwing tasks one at a time to show that the pool stays at three workers or fewer.
 */
#include "quorvel/shell/task_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>

namespace {

TEST(TaskPool, BlockedTasksNeverDelayANewOne) {
    std::latch release(1);
    std::atomic<int> done{0};
    {
        quorvel::shell::TaskPool pool;
        for (int i = 0; i < 6; ++i)
            pool.spawn([&] {
                release.wait();
                ++done;
            });
        std::latch ran(1);
        pool.spawn([&] { ran.count_down(); });
        EXPECT_TRUE(ran.try_wait() || (std::this_thread::sleep_for(std::chrono::milliseconds(200)), ran.try_wait()));
        // Must come before the scope ends: the pool's destructor waits for six tasks that are
        // still blocked on this latch.
        release.count_down();
    }  // the destructor waits for every task
    EXPECT_EQ(done.load(), 6);
}

TEST(TaskPool, ReusesIdleWorkersAndSurvivesThrowingTasks) {
    quorvel::shell::TaskPool pool;
    for (int i = 0; i < 20; ++i) {
        std::latch finished(1);
        pool.spawn([&] {
            finished.count_down();
            throw std::runtime_error("ignored");
        });
        finished.wait();
        // The task counts down before it throws, so this pause gives its worker time to become
        // idle before the next spawn.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LE(pool.worker_count(), 3u);
}

}  // namespace
