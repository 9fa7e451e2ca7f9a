#pragma once
// The server's log: one line per event on standard error, with the time. Never pass a secret.
#include <QString>

namespace msgserver {

void log_line(const QString& text);

}  // namespace msgserver
