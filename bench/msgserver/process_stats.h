#pragma once
// What /proc tells about the processes of a benchmark: processor time and memory.
#include <sys/types.h>

namespace bench {

// Processor seconds (user and system, all threads) the process used so far; -1 when unreadable.
double process_cpu_seconds(pid_t pid);
// Processor seconds this process used so far.
double own_cpu_seconds();
// Processor seconds all processors spent busy (anything but idle and waiting for I/O) since boot.
double busy_cpu_seconds();

struct ProcessMemory {
    long resident_kib = -1;   // VmRSS
    long anonymous_kib = -1;  // RssAnon: the heap and other private memory
    long file_kib = -1;       // RssFile: mapped program and library pages
};
// From /proc/<pid>/status; fields stay -1 when unreadable.
ProcessMemory process_memory(pid_t pid);

// The process's soft limit of open files and how many it has open; -1 when unreadable.
long open_file_limit(pid_t pid);
long open_file_count(pid_t pid);

}  // namespace bench
