#pragma once
#include <QString>

namespace shell::plugins {

// The trace call: 外部接口_错误报告(location code, employee, 0) of the basic-interface plug-in.
// It has no result and no effect on the Shell; a missing plug-in makes it do nothing.
void trace(const QString& location, const QString& employee);

// The trace call with the logged-in employee number (user_record element 1).
void trace(const QString& location);

}  // namespace shell::plugins
