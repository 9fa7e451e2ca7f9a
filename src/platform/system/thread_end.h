#pragma once
// The end of a program's helper threads. Qt's pooled threads are detached: when the application object
// goes, it waits until each one has finished its work, but the thread itself still runs its exit
// handlers (which free its thread data) for a moment after that. A program that returns from main at
// once may end while they run, leaving their last memory unfreed; a program waits for them first.
namespace platform {

// The number of threads of this process now (0 when the system does not say).
int thread_count();

// Waits until this process has no thread but the calling one, or `milliseconds` have passed. True
// when it has none.
bool wait_for_other_threads_to_end(int milliseconds);

}  // namespace platform
