#include "session_store.h"

#include "platform/mysql/mysql_client.h"
#include "platform/text/gbk.h"

#include <orvanta_sdk.h>

#include <QCryptographicHash>

namespace msgserver {

std::unique_ptr<SessionStore> SessionStore::open(const DatabaseSettings& settings, QString& error) {
    const int32_t connection = orv_mysql_connect(
        settings.host.toUtf8().constData(), settings.port, settings.socket.toLocal8Bit().constData(),
        settings.user.toUtf8().constData(), settings.password.toUtf8().constData(),
        platform::to_gbk(settings.database).constData(), settings.charset.toLatin1().constData(),
        ORV_MYSQL_RECONNECT);
    if (connection == 0) {
        error = QString::fromUtf8(orv_mysql_connect_error());
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<SessionStore>(new SessionStore(connection));
}

SessionStore::~SessionStore() { orv_mysql_close(connection_); }

QString SessionStore::literal(const QString& value) const {
    return QLatin1Char('\'') + platform::mysql::escape(connection_, value) + QLatin1Char('\'');
}

bool SessionStore::execute(const QString& sql) {
    if (platform::mysql::execute(connection_, sql)) return true;
    last_error_ = platform::mysql::error(connection_);
    return false;
}

template <typename ReadRows>
bool SessionStore::query(const QString& sql, ReadRows read_rows) {
    if (!execute(sql)) return false;
    const int32_t recordset = platform::mysql::take_result(connection_);
    if (recordset <= 0) {
        last_error_ = QStringLiteral("the query returned no rows object");
        return false;
    }
    const bool read = read_rows(recordset);
    orv_mysql_free(recordset);
    if (!read) last_error_ = QStringLiteral("a column of the query could not be read");
    return read;
}

bool SessionStore::check_login(const QString& account, const QByteArray& token, bool& valid) {
    const QString token_hash =
        QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
    const QString sql = QStringLiteral(
                            "select s.account from login_sessions s join gly g on g.`管理员` = s.account "
                            "where s.account=%1 and s.token_hash=%2 and g.`锁定用户`<>'1'")
                            .arg(literal(account), literal(token_hash));
    return query(sql, [&valid](int32_t recordset) {
        valid = orv_mysql_row_count(recordset) > 0;
        return true;
    });
}

bool SessionStore::record_presence(const QString& account, const QString& connection_id, const QString& address) {
    return execute(QStringLiteral("replace into presence (account, server_connection, address, since) "
                                  "values (%1, %2, %3, now())")
                       .arg(literal(account), literal(connection_id), literal(address)));
}

bool SessionStore::remove_presence(const QString& account, const QString& connection_id) {
    return execute(QStringLiteral("delete from presence where account=%1 and server_connection=%2")
                       .arg(literal(account), literal(connection_id)));
}

bool SessionStore::clear_presence() { return execute(QStringLiteral("delete from presence")); }

bool SessionStore::add_online_time(const QString& account, int64_t milliseconds) {
    return execute(QStringLiteral("update gly set `个性设置_在线时长`=`个性设置_在线时长`+%1 where `管理员`=%2")
                       .arg(milliseconds)
                       .arg(literal(account)));
}

bool SessionStore::locked_accounts(QStringList& accounts) {
    accounts.clear();
    return query(QStringLiteral("select `管理员` from gly where `锁定用户`='1'"), [&accounts](int32_t recordset) {
        for (bool row = orv_mysql_row_count(recordset) > 0; row; row = orv_mysql_next_row(recordset) == 1) {
            QString account;
            if (!platform::mysql::read_text(recordset, QStringLiteral("管理员"), account)) return false;
            accounts << account;
        }
        return true;
    });
}

bool SessionStore::presence(QList<PresenceRow>& rows) {
    rows.clear();
    const QString sql = QStringLiteral(
        "select account, server_connection, address, date_format(since, '%Y-%m-%d %H:%i:%s') as since_text "
        "from presence order by account");
    return query(sql, [&rows](int32_t recordset) {
        for (bool row = orv_mysql_row_count(recordset) > 0; row; row = orv_mysql_next_row(recordset) == 1) {
            PresenceRow entry;
            if (!platform::mysql::read_text(recordset, QStringLiteral("account"), entry.account) ||
                !platform::mysql::read_text(recordset, QStringLiteral("server_connection"), entry.connection_id) ||
                !platform::mysql::read_text(recordset, QStringLiteral("address"), entry.address) ||
                !platform::mysql::read_text(recordset, QStringLiteral("since_text"), entry.since))
                return false;
            rows << entry;
        }
        return true;
    });
}

bool SessionStore::lock_account(const QString& account, bool& found) {
    const QString condition = QStringLiteral(" where `管理员`=%1").arg(literal(account));
    if (!query(QStringLiteral("select `管理员` from gly") + condition, [&found](int32_t recordset) {
            found = orv_mysql_row_count(recordset) > 0;
            return true;
        }))
        return false;
    return !found || execute(QStringLiteral("update gly set `锁定用户`='1'") + condition);
}

}  // namespace msgserver
