#pragma once
// What the status bar shows: the online count, the employee number and the operator.

namespace shell {

// Part 1 of the status bar: the employee number.
void show_employee_number();
// Part 0 "共 N 人在线" and part 4 "操作人：" + the employee's name.
void show_online_count_and_operator();

}  // namespace shell
