#pragma once
// The server's log: one line per event on standard error, with the time. Never pass a secret.
#include <QString>

namespace msgserver {

void log_line(const QString& text);

// A value that came from outside (an account, an error text), fit for one log line: control
// characters, backslashes and quotes escaped, at most `log_value_max_characters` shown and the rest
// counted, so no value can forge a line, cut one short or flood the log.
constexpr int log_value_max_characters = 64;
QString log_value(const QString& value);

}  // namespace msgserver
