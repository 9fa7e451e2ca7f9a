/*
 * Reads processor time, memory and open-file figures from /proc, and this process's own processor
 * time from getrusage. The processor figures are running totals, so a load over a period is the
 * difference of two readings; the memory and file figures hold for the moment of the call. What
 * cannot be read from /proc comes back as -1 instead of stopping the caller.
 */
#include "process_stats.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

std::string proc_path(pid_t pid, const char* entry) { return "/proc/" + std::to_string(pid) + "/" + entry; }

double ticks_per_second() { return double(sysconf(_SC_CLK_TCK)); }

}  // namespace

double process_cpu_seconds(pid_t pid) {
    std::ifstream stat(proc_path(pid, "stat"));
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The command name in parentheses may hold blanks: the fields are counted after its end.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream fields(line.substr(name_end + 2));
    std::string field;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int index = 3; index <= 13; ++index) fields >> field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (!(fields >> user >> system)) return -1;
    return double(user + system) / ticks_per_second();
}

double own_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double busy_cpu_seconds() {
    std::ifstream stat("/proc/stat");
    std::string label;
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    if (!(stat >> label >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal) || label != "cpu")
        return -1;
    // The kernel counts in ticks: at 100 ticks a second, 250 busy ticks are 2.5 seconds.
    return double(user + nice + system + irq + softirq + steal) / ticks_per_second();
}

ProcessMemory process_memory(pid_t pid) {
    ProcessMemory memory;
    std::ifstream status(proc_path(pid, "status"));
    std::string key;
    long value = 0;
    std::string unit;
    while (status >> key) {
        if (key == "VmRSS:" || key == "RssAnon:" || key == "RssFile:") {
            if (!(status >> value >> unit)) break;
            (key == "VmRSS:"     ? memory.resident_kib
             : key == "RssAnon:" ? memory.anonymous_kib
                                 : memory.file_kib) = value;
        }
        // Drops the rest of the line, so that the next word read is again a key and not a value or
        // unit.
        status.ignore(1 << 16, '\n');
    }
    return memory;
}

long open_file_limit(pid_t pid) {
    std::ifstream limits(proc_path(pid, "limits"));
    std::string line;
    while (std::getline(limits, line)) {
        if (line.rfind("Max open files", 0) != 0) continue;
        long soft = -1;
        // The first number after the label is the soft limit, the second the hard one. The word
        // "unlimited" does not parse and gives -1.
        return std::sscanf(line.c_str() + std::strlen("Max open files"), "%ld", &soft) == 1 ? soft : -1;
    }
    return -1;
}

long open_file_count(pid_t pid) {
    DIR* directory = opendir(proc_path(pid, "fd").c_str());
    if (directory == nullptr) return -1;
    long count = 0;
    // Descriptors are listed by number; only "." and ".." begin with a dot.
    while (const dirent* entry = readdir(directory))
        if (entry->d_name[0] != '.') ++count;
    closedir(directory);
    return count;
}

}  // namespace bench
