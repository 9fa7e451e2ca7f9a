#pragma once
// Where each employee left the assistant window, kept in the program directory's settings file
// (sys_qe.ini, section [assistant_window], one key per employee number).
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

struct RememberedPlace {
    QPoint position;  // the client area's top-left corner, which does not depend on the window frame
    QSize size;       // empty: the employee did not size the window, it fits its content
};

// The place remembered for the employee; nullopt when there is none or it cannot be read.
std::optional<RememberedPlace> remembered_place(const QString& settings_file, const QString& employee);

// Remembers the place for the employee; false when the file cannot be written.
bool remember_place(const QString& settings_file, const QString& employee, const RememberedPlace& place);
