#pragma once
// The minimum-version text the Shell passes at start-up: CR LF separated lines "file,version,至少".
#include <QList>
#include <QString>

#include <optional>

struct VersionRequirement {
    QString file;     // a file name in the program directory
    QString version;  // dot-separated numbers
};

// The requirement of one line; nullopt when the line is not "file,version,至少" with a plain file
// name and a dot-separated version.
std::optional<VersionRequirement> parse_requirement(const QString& line);

// The numbers of a version text such as "2.0.00.06.1127"; nullopt when a part is not a number.
std::optional<QList<int>> version_numbers(const QString& version);

// True when `installed` is at least `required`, comparing the numbers from the left (a missing
// trailing number counts as 0).
bool version_at_least(const QList<int>& installed, const QList<int>& required);
