#pragma once
// The statements dll_公告.dll reads with: the notices (with whether the employee has read each), one
// notice, and who of the staff has read a notice. Every value goes through the quoting function given.
#include <QString>

#include "platform/mysql/sql_literal.h"

namespace notices {

// Notices whose title contains title_text (all for ""), newest first, with the publisher's name
// (author_name) and when `employee` first read each (my_read_at, NULL when not yet).
QString list_statement(const QString& title_text, const QString& employee, const platform::mysql::Quote& quote);

// One notice with the publisher's name.
QString notice_statement(int id);

// Every notice, newest first, with how many employees of the personnel file have read it (readers)
// and how many employees there are (staff).
QString statistics_statement();

// Every employee (员工编号, 姓名, 部门) with when he first read notice `id` (read_at, NULL when not
// yet): readers first, in the order they read it, then the others by number.
QString readers_statement(int id);

}  // namespace notices
