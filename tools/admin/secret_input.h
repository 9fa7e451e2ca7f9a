#pragma once
// Passwords for orvanta-admin: typed on the terminal without echo, or read line by line from standard
// input when it is not a terminal (scripts). They never come from the command line.
#include <QString>

#include <optional>

// One password; nullopt at the end of the input.
std::optional<QString> read_secret(const QString& prompt);
