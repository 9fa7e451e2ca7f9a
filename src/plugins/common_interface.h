#pragma once
// Typed calls into the common-interface plug-in: message box and the four query functions.
#include <QString>

#include <cstdint>

namespace shell::plugins {

// The failure text of the single-value query and the server-time call.
inline const QString wrong = QStringLiteral("{wrong}");

// Answers of the message box: 5 = yes, 0 = OK; anything else is no or cancel.
constexpr int32_t answer_yes = 5;
constexpr int32_t answer_ok = 0;
// What message_box answers when the plug-in or its export is missing (neither yes nor OK).
constexpr int32_t answer_unavailable = -1;

// 外部接口_信息框(connection handle, code, ""): shows the message text the plug-in keeps for the code.
int32_t message_box(const QString& code);

// 外部接口_单项查询: the column of the first row, or "{wrong}" (also when the plug-in is missing).
QString single_value(int32_t connection, const QString& sql, const QString& column);
// 外部接口_多项查询: a recordset handle > 0 that the caller frees, or 0 or less on failure.
int32_t multi_row(int32_t connection, const QString& sql);
// 外部接口_执行语句: its result is not examined.
void execute_statement(int32_t connection, const QString& sql);
// 外部接口_记录是否存在: > 0 when the statement returns a row; 0 also when the plug-in is missing.
int32_t record_exists(int32_t connection, const QString& sql);

// 外部接口_取服务器时间: "YYYY-MM-DD HH:MM:SS", or "{wrong}" (also when the plug-in is missing).
QString server_time(int32_t connection);
// 外部接口_取主标题: the product title; "" when the plug-in is missing.
QString main_title(int32_t connection);
// 外部接口_版本需求检查: 0 refuses the start (also when the plug-in is missing).
int32_t check_versions(int32_t connection, const QString& minimum_versions);
// 外部接口_生成管理员权限: prepares the employee's rights inside the plug-ins.
void prepare_administrator_rights(int32_t connection, const QString& employee);

}  // namespace shell::plugins
