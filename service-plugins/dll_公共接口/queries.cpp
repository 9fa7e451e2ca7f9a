// dll_公共接口.dll: the query functions the Shell runs its statements through. Statements and column
// names arrive as GBK and go to the connection unchanged.
#include <orvanta_sdk.h>

#include <QElapsedTimer>

#include "common/plugin_version.h"
#include "database_reads.h"
#include "personnel_lookup.h"
#include "personnel_names/personnel_names.h"
#include "platform/text/gbk.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

namespace {

const QByteArray wrong = QByteArrayLiteral("{wrong}");

// A text result stays valid until the next call of the same function.
const char* hold(QByteArray& store, const QByteArray& text) {
    store = text;
    return store.constData();
}

// The server's time read last: calls that follow each other with nothing else between, within a moment,
// share one reading (a refresh asks for the year, the month and the day of the same date).
struct ServerClockReading {
    int32_t connection = 0;
    QByteArray value;
    QElapsedTimer taken;
};
ServerClockReading& last_server_time() {
    static ServerClockReading reading;
    return reading;
}
constexpr qint64 shared_reading_ms = 250;

// Any call but a name lookup ends the run of lookups that the copy of the names serves; any call but a
// time reading ends the time's.
void end_name_run() { personnel_names::name_cache().end_run(); }
void end_time_run() { last_server_time().taken.invalidate(); }
void other_call() {
    end_name_run();
    end_time_run();
}

}  // namespace

ORVANTA_PLUGIN_EXPORT const char* 外部接口_单项查询(int32_t connection, const char* sql, const char* column) {
    static QByteArray result;
    end_time_run();
    if (sql == nullptr || column == nullptr) return hold(result, wrong);
    if (const std::optional<QString> employee = personnel_name_lookup(sql, column)) {
        const personnel_names::Lookup cached = personnel_names::name_cache().name_of(connection, *employee);
        if (cached.found == personnel_names::Found::name) return hold(result, platform::to_gbk(cached.name));
        if (cached.found == personnel_names::Found::no_such_employee) return hold(result, wrong);
    } else {
        end_name_run();
    }
    return hold(result, first_row_value(connection, sql, column).value_or(wrong));
}

// The recordset positioned on its first row; the caller frees it. 0 when the statement fails or
// returns no result set.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_多项查询(int32_t connection, const char* sql) {
    other_call();
    if (sql == nullptr || orv_mysql_execute(connection, sql) != 1) return 0;
    const int32_t rows = orv_mysql_take_result(connection);
    return rows > 0 ? rows : 0;
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_执行语句(int32_t connection, const char* sql) {
    other_call();
    return sql != nullptr && orv_mysql_execute(connection, sql) == 1 ? 1 : 0;
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_记录是否存在(int32_t connection, const char* sql) {
    other_call();
    return sql != nullptr && returns_a_row(connection, sql) ? 1 : 0;
}

ORVANTA_PLUGIN_EXPORT const char* 外部接口_取服务器时间(int32_t connection) {
    static QByteArray result;
    end_name_run();
    ServerClockReading& last = last_server_time();
    if (last.taken.isValid() && last.connection == connection && !last.taken.hasExpired(shared_reading_ms))
        return hold(result, last.value);
    const std::optional<QByteArray> now = first_row_value(connection, "select now()", "now()");
    if (!now) {
        end_time_run();
        return hold(result, wrong);
    }
    last.connection = connection;
    last.value = *now;
    last.taken.start();
    return hold(result, last.value);
}

ORVANTA_PLUGIN_EXPORT const char* 外部接口_取主标题(int32_t connection) {
    static QByteArray result;
    return hold(result, product_title(connection));
}
