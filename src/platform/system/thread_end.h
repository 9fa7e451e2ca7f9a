#pragma once
// The end of Qt's pooled threads. They are detached: when the application object goes, it waits until
// each one has finished its work, but the thread itself still runs its exit handlers (which free its
// thread data) for a moment after that. A program that returns from main at once may end while they
// run, leaving their last memory unfreed; a program waits for them first.
namespace platform {

// The number of Qt's pooled threads of this process now.
int pooled_thread_count();

// Waits until this process has no pooled thread left, or `milliseconds` have passed. True when none is.
bool wait_for_pooled_threads_to_end(int milliseconds);

// Declared in main before the application object, it waits for the pooled threads when main returns,
// after the application object has gone.
class ThreadEndWait {
public:
    explicit ThreadEndWait(int milliseconds = 2000) : milliseconds_(milliseconds) {}
    ~ThreadEndWait() { wait_for_pooled_threads_to_end(milliseconds_); }
    ThreadEndWait(const ThreadEndWait&) = delete;
    ThreadEndWait& operator=(const ThreadEndWait&) = delete;

private:
    int milliseconds_;
};

}  // namespace platform
