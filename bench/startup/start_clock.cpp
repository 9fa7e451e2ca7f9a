/*
 * Gathers the figures from three separate sources: the launcher's timestamp compared with the
 * real-time clock, getrusage, and the process's status text. The functions share no state and can
 * be called in any order; a negative result stands for a missing figure.
 */
#include "start_clock.h"

#include <QFile>

#include <sys/resource.h>

#include <ctime>

namespace bench {

double elapsed_ms_since_start() {
    bool ok = false;
    const qint64 start_ns = qEnvironmentVariable("ORVANTA_BENCH_START_NS").toLongLong(&ok);
    if (!ok || start_ns <= 0) return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 now_ns = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    return double(now_ns - start_ns) / 1e6;
}

double processor_ms_used() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long resident_kib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A blank line would still hold its newline, so an empty array means the end or a read error.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith("VmRSS:")) continue;
        bool ok = false;
        // "VmRSS:\t  5124 kB" loses its six-character label, is trimmed to "5124 kB" and gives
        // 5124.
        const long kib = line.mid(6).trimmed().split(' ').value(0).toLong(&ok);
        return ok ? kib : -1;
    }
    return -1;
}

}  // namespace bench
