// Fake dll_公共接口.dll. The query functions run on the real database unless the scenario scripts an
// answer, so tests work with real data while the log shows every statement.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

namespace {

const char dll[] = "dll_公共接口.dll";

// Runs sql and reads column of the first row; "{wrong}" when any step fails.
QString real_single_value(int32_t connection, const char* sql, const char* column) {
    // A statement that fails leaves nothing to fetch or free, so this exit needs no clean-up.
    if (orv_mysql_execute(connection, sql) != 1) return QStringLiteral("{wrong}");
    const int32_t rows = orv_mysql_take_result(connection);
    const char* value = nullptr;
    const bool read = rows > 0 && orv_mysql_first_row(rows) == 1 && orv_mysql_read_text(rows, column, &value) == 1;
    // The value becomes a QString before the rows are freed, so the result no longer depends on
    // them.
    const QString result = read ? text(value) : QStringLiteral("{wrong}");
    // Freed on the failing paths too, such as an empty result or an unknown column; only a handle
    // above 0 stands for a result.
    if (rows > 0) orv_mysql_free(rows);
    return result;
}

// The caller owns the returned result and has to free it. 0 means that the statement failed.
int32_t real_multi_row(int32_t connection, const char* sql) {
    return orv_mysql_execute(connection, sql) == 1 ? orv_mysql_take_result(connection) : 0;
}

}  // namespace

// Shows no box, so a test run is not blocked; 0 is the default answer.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_信息框(int32_t connection, const char* code, const char* message) {
    return fakes::answer_int(dll, __func__, {number(connection), text(code), text(message)}, 0);
}

// Recording comes first, so the log holds the statement even when it fails. A scripted answer
// bypasses the database completely; otherwise the text is "{wrong}" on failure.
ORVANTA_PLUGIN_EXPORT const char* 外部接口_单项查询(int32_t connection, const char* sql, const char* column) {
    fakes::record(dll, __func__, {number(connection), text(sql), text(column)});
    const auto answer = fakes::next_answer(QString::fromUtf8(__func__));
    return fakes::hold_text(__func__, answer ? *answer : real_single_value(connection, sql, column));
}

// A scripted answer is passed on as the result handle itself, so it has to be a number; toInt
// turns other text into 0.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_多项查询(int32_t connection, const char* sql) {
    fakes::record(dll, __func__, {number(connection), text(sql)});
    const auto answer = fakes::next_answer(QString::fromUtf8(__func__));
    return answer ? answer->toInt() : real_multi_row(connection, sql);
}

// Unscripted statements really run, so an update or delete changes the connected database.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_执行语句(int32_t connection, const char* sql) {
    fakes::record(dll, __func__, {number(connection), text(sql)});
    const auto answer = fakes::next_answer(QString::fromUtf8(__func__));
    return answer ? answer->toInt() : orv_mysql_execute(connection, sql);
}

// Reduces the result to 1 or 0 and frees it here, as the caller gets no handle. A failed statement
// also answers 0, the same as no rows.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_记录是否存在(int32_t connection, const char* sql) {
    fakes::record(dll, __func__, {number(connection), text(sql)});
    const auto answer = fakes::next_answer(QString::fromUtf8(__func__));
    if (answer) return answer->toInt();
    const int32_t rows = real_multi_row(connection, sql);
    if (rows <= 0) return 0;
    const int32_t exists = orv_mysql_row_count(rows) > 0 ? 1 : 0;
    orv_mysql_free(rows);
    return exists;
}

ORVANTA_PLUGIN_EXPORT const char* 外部接口_取服务器时间(int32_t connection) {
    fakes::record(dll, __func__, {number(connection)});
    const auto answer = fakes::next_answer(QString::fromUtf8(__func__));
    // The column is read by the name "now()", which is what MySQL calls an unaliased expression.
    return fakes::hold_text(__func__, answer ? *answer : real_single_value(connection, "select now()", "now()"));
}

ORVANTA_PLUGIN_EXPORT const char* 外部接口_取主标题(int32_t connection) {
    return fakes::answer_text(dll, __func__, {number(connection)}, QStringLiteral("Orvanta"));
}

// Performs no comparison: the required versions are recorded and the check passes with 1 unless
// scripted.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_版本需求检查(int32_t connection, const char* minimum_versions) {
    return fakes::answer_int(dll, __func__, {number(connection), text(minimum_versions)}, 1);
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_生成管理员权限(int32_t connection, const char* employee) {
    return fakes::answer_int(dll, __func__, {number(connection), text(employee)}, 1);
}
