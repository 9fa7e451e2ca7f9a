#include "platform/system/thread_end.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>

namespace {

// A pooled thread lives on idle after its work; once the pool lets it go, the wait sees it end.
TEST(ThreadEnd, TheWaitEndsWhenThePooledThreadsHaveEndedAndNotBefore) {
    ASSERT_TRUE(platform::wait_for_pooled_threads_to_end(2000));
    QThreadPool pool;
    QSemaphore started;
    pool.start([&started] { started.release(); });
    started.acquire();
    EXPECT_EQ(platform::pooled_thread_count(), 1);
    EXPECT_FALSE(platform::wait_for_pooled_threads_to_end(50));

    // The pool ends its threads, and they go a moment later.
    pool.waitForDone();
    EXPECT_TRUE(platform::wait_for_pooled_threads_to_end(2000));
    EXPECT_EQ(platform::pooled_thread_count(), 0);
}

}  // namespace
