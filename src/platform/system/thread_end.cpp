#include "platform/system/thread_end.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace platform {
namespace {

// The system's name of a pooled thread: the name Qt gives it, which fits the 15 characters a thread
// name may have.
const QByteArray pooled_thread_name = QByteArrayLiteral("Thread (pooled)");

}  // namespace

int pooled_thread_count() {
    // Each thread of the process is one directory under /proc/self/task, its name in the file comm.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int count = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == pooled_thread_name) ++count;
    }
    return count;
}

bool wait_for_pooled_threads_to_end(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (pooled_thread_count() > 0) {
        if (deadline.hasExpired()) return false;
        QThread::usleep(500);
    }
    return true;
}

}  // namespace platform
