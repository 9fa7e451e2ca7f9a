#pragma once
// An append-only log file, kept open and flushed after every line. When it grows over its limit it is
// renamed to "<name>.1" (replacing an older one) and a new file is started.
#include <QByteArray>
#include <QFile>
#include <QString>

class TraceLog {
public:
    TraceLog(const QString& path, qint64 size_limit);
    // Appends the line and a line feed. False when the file cannot be opened or written.
    bool append(const QByteArray& line);

private:
    bool open();
    bool rotate();

    QFile file_;
    qint64 size_limit_;
};
