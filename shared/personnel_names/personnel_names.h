#pragma once
// Employees' names from the staff records, kept in memory by a plug-in that is asked for them often.
//
// Lookups come in runs: the desktop asks for the name of everyone on line, one call each, on every
// refresh. The first lookup of a run makes sure the copy is current with one primary-key read of the
// counter that change_counters keeps for personnel_file (raised by every change of its rows), and
// reloads the names in one statement when the counter moved; the rest of the run is answered from
// memory. The plug-in ends a run (end_run) at its other calls that a refresh makes or that can change a
// record, so the next refresh sees a renamed, added or removed employee.
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace personnel_names {

enum class Found { name, no_such_employee, failed };

struct Lookup {
    Found found = Found::failed;
    QString name;  // `姓名` when found is Found::name
};

class NameCache {
public:
    // `姓名` of the employee number. Failed when the copy cannot be made current (the connection is
    // bad, or the database keeps no counter for personnel_file); the caller then asks the database
    // itself.
    Lookup name_of(int32_t connection, const QString& employee);
    // The next lookup checks the counter again.
    void end_run() { checked_in_run_ = false; }

private:
    bool make_current(int32_t connection);
    bool load(int32_t connection);

    int32_t connection_ = 0;
    bool checked_in_run_ = false;
    std::optional<int64_t> version_;  // the counter the names were loaded at
    QHash<QString, QString> names_;   // by employee_key
};

// This plug-in's copy.
NameCache& name_cache();

// An employee number as the column's collation compares it: letters in either case and trailing
// spaces do not count.
QString employee_key(const QString& employee);

}  // namespace personnel_names
