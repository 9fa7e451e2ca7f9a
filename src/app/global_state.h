#pragma once
// Program-wide state. Every variable starts zeroed; each is written by the routine its comment names.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace shell {

// The login plug-in's answer split on "｜"; element 1 is the employee number. Set once after login.
extern QStringList user_record;
// Database connection handle of the connect plug-in; > 0 means connected. Set at start-up.
extern int32_t connection_handle;
// Copy of the employee number made after the lock check; empty before.
extern QString current_employee;
// The program directory, ending with the platform's separator; plug-ins are run_directory + file name.
extern QString run_directory;

// Element `number` (1-based) of user_record, or "" when it has fewer elements.
QString user_record_element(int number);
// The employee number that trace calls carry: user_record element 1.
QString employee_number();

}  // namespace shell
