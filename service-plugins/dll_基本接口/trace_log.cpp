/*
 * Appends to a file opened at the first append. After rotate() has closed and renamed it, the next
 * append opens a new one.
 */
#include "trace_log.h"

TraceLog::TraceLog(const QString& path, qint64 size_limit) : file_(path), size_limit_(size_limit) {}

bool TraceLog::open() { return file_.isOpen() || file_.open(QIODevice::WriteOnly | QIODevice::Append); }

bool TraceLog::rotate() {
    file_.close();
    const QString older = file_.fileName() + QStringLiteral(".1");
    // QFile::rename does not overwrite, so the older file goes first.
    if (QFile::exists(older) && !QFile::remove(older)) return false;
    return QFile::rename(file_.fileName(), older);
}

bool TraceLog::append(const QByteArray& line) {
    if (!open()) return false;
    const QByteArray entry = line + '\n';
    if (file_.write(entry) != entry.size() || !file_.flush()) return false;
    // The line that crosses the limit stays in the old file.
    if (file_.size() > size_limit_) return rotate();
    return true;
}
