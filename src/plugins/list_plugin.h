#pragma once
// Typed calls into the list plug-in choose.dll.
#include <QString>

#include <cstdint>

namespace shell::plugins {

// 外部接口_取默认方案编号: the employee's display scheme for a function code; 0 when unavailable.
int32_t default_scheme_number(int32_t connection, const QString& function_code, const QString& employee);
// 外部接口_刷新超表: the plug-in fills the list view from the statement; its result is not used.
void refresh_list_view(int32_t connection, int32_t list_view, int32_t scheme, const QString& sql, int32_t a, int32_t b,
                       const QString& employee);

}  // namespace shell::plugins
