#include "platform/system/thread_end.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A detached thread, as Qt's pooled threads are: nothing joins it, the wait sees it go.
TEST(ThreadEnd, TheWaitEndsWhenTheLastOtherThreadHasEndedAndNotBefore) {
    ASSERT_TRUE(platform::wait_for_other_threads_to_end(2000)) << platform::thread_count() << " threads at the start";
    // Static: the detached thread may read it until the moment it ends.
    static std::atomic<bool> release{false};
    std::thread([] {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }).detach();
    EXPECT_EQ(platform::thread_count(), 2);
    EXPECT_FALSE(platform::wait_for_other_threads_to_end(50));

    release.store(true);
    EXPECT_TRUE(platform::wait_for_other_threads_to_end(2000));
    EXPECT_EQ(platform::thread_count(), 1);
}

}  // namespace
