#pragma once
// What both start-up programs report: the time since their process began, the processor time it took
// and their resident memory.
#include <QString>

namespace bench {

// Milliseconds since the launcher's timestamp in ORVANTA_BENCH_START_NS (nanoseconds of the real-time
// clock, taken just before the program was executed); -1 when the variable is missing or not a number.
double elapsed_ms_since_start();

// Processor time the process used so far (user and system, all threads), in milliseconds: unlike the
// elapsed time it does not grow when other programs compete for the processor.
double processor_ms_used();

// The process's resident memory in KiB (VmRSS of /proc/self/status); -1 when it cannot be read.
long resident_kib();

}  // namespace bench
