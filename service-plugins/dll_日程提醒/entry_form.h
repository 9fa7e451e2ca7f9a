#pragma once
// The checks of a schedule entry before it is stored, with a message naming the field at fault.
#include <QString>

#include <optional>

// The start time typed as H:MM or HH:MM (00:00 to 23:59) written as HH:MM, the form the reminders
// compare; nullopt for anything else.
std::optional<QString> start_time_of(const QString& typed);

// Why the entry cannot be stored ("" when it can): the title is required, the start time must be a
// time of day.
QString entry_problem(const QString& title, const QString& start_time);
