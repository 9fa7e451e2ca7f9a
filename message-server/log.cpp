#include "log.h"

#include <QDateTime>

#include <cstdio>

namespace msgserver {

void log_line(const QString& text) {
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text;
    std::fprintf(stderr, "orvanta-msgserver: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace msgserver
