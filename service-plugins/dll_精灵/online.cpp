// dll_精灵.dll: who is on line (table `presence`, kept by the message server) and employees' names.
#include <orvanta_sdk.h>

#include <QElapsedTimer>
#include <QStringList>

#include "online_presence.h"
#include "personnel_names/personnel_names.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"

using platform::mysql::checked_string_literal;
using platform::mysql::RowReader;

namespace {

// The mode of the online-list call that asks for the accounts on line.
constexpr int32_t accounts_on_line = 1;

// The count asked right after the list (a refresh shows both) is the list's, read a moment ago: this is
// set by the list, cleared by the count and the name lookup, and lasts a moment only.
QElapsedTimer& list_just_read() {
    static QElapsedTimer read;
    return read;
}
constexpr qint64 list_counts_for_ms = 2000;

// A text result stays valid until the next call of the same function.
const char* hold(QByteArray& store, const QString& text) {
    store = platform::to_gbk(text);
    return store.constData();
}

}  // namespace

// Mode 1: the accounts on line joined by "|", earliest login first ("" when nobody is), from the
// plug-in's copy, or read whole from presence when the copy cannot be kept. Any other mode, or a failed
// query: "".
ORVANTA_PLUGIN_EXPORT const char* 外部接口_精灵_取在线员工列表(int32_t connection, int32_t mode) {
    static QByteArray result;
    personnel_names::name_cache().end_run();
    list_just_read().invalidate();
    if (mode != accounts_on_line) return hold(result, QString());
    if (online_presence().update(connection)) {
        list_just_read().start();
        return hold(result, online_presence().text());
    }
    RowReader rows(connection, QStringLiteral("select account from presence order by since, account"));
    QStringList accounts;
    for (; rows.on_row(); rows.next_row()) {
        QString account;
        if (!rows.read(QStringLiteral("account"), account)) return hold(result, QString());
        accounts << account;
    }
    return hold(result, accounts.join(QLatin1Char('|')));
}

// The employee's `姓名` from personnel_file; "" when there is no such employee or the query fails.
// Answered from the plug-in's copy of the names; read from the table only when the copy cannot be used.
ORVANTA_PLUGIN_EXPORT const char* 外部接口_精灵_取员工姓名(int32_t connection, const char* account) {
    static QByteArray result;
    list_just_read().invalidate();
    if (account == nullptr) return hold(result, QString());
    const personnel_names::Lookup cached =
        personnel_names::name_cache().name_of(connection, platform::from_gbk(account));
    if (cached.found != personnel_names::Found::failed) return hold(result, cached.name);
    const std::optional<QString> literal = checked_string_literal(connection, platform::from_gbk(account));
    if (!literal) return hold(result, QString());
    const RowReader rows(connection, QStringLiteral("select `姓名` from personnel_file where `员工编号`=") + *literal);
    return hold(result, rows.text(QStringLiteral("姓名")));
}

// The number of accounts on line, from the plug-in's copy or counted in presence; 0 when the query fails.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_取在线人数(int32_t connection) {
    personnel_names::name_cache().end_run();
    const bool listed = list_just_read().isValid() && !list_just_read().hasExpired(list_counts_for_ms) &&
                        online_presence().connection() == connection;
    list_just_read().invalidate();
    if (listed || online_presence().update(connection)) return online_presence().count();
    RowReader rows(connection, QStringLiteral("select count(*) as on_line from presence"));
    return rows.number(QStringLiteral("on_line"));
}
