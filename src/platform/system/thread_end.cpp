#include "platform/system/thread_end.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace platform {

int thread_count() {
    // Each thread of the process is one directory under /proc/self/task.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

bool wait_for_other_threads_to_end(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        const int threads = thread_count();
        if (threads <= 1) return threads == 1;
        if (deadline.hasExpired()) return false;
        QThread::usleep(500);
    }
}

}  // namespace platform
