#pragma once
// What orvanta-admin asks for: passwords typed on the terminal without echo, or read line by line from
// standard input when it is not a terminal (scripts); they never come from the command line. Plain
// answers (an employee's name) the same way, echoed.
#include <QString>

#include <optional>

// One password; nullopt at the end of the input.
std::optional<QString> read_secret(const QString& prompt);

// One answer, without blanks at either end; nullopt at the end of the input.
std::optional<QString> read_answer(const QString& prompt);
