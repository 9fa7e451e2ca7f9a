/*
 * Finds out which id the server gave a connection, then uses that id to pick the connection's
 * statements out of the general log. The id has to be queried while the connection is still open,
 * and that query is itself a statement sent on it.
 */
#include "general_log.h"

#include <QFile>

#include <orvanta_sdk.h>

namespace bench {

QByteArray connection_id(int32_t connection) {
    if (orv_mysql_execute(connection, "select connection_id() as id") != 1) return {};
    const int32_t rows = orv_mysql_take_result(connection);
    const char* id = nullptr;
    QByteArray text;
    // The assignment copies the characters, so the text outlives the result freed below.
    if (rows > 0 && orv_mysql_read_text_at(rows, 0, &id) == 1 && id != nullptr) text = id;
    if (rows > 0) orv_mysql_free(rows);
    return text;
}

QList<QByteArray> logged_statements(const QString& log_file, const QByteArray& connection_id) {
    QFile file(log_file);
    QList<QByteArray> statements;
    if (!file.open(QIODevice::ReadOnly)) return statements;
    // A line of a statement: "[time]\t<id> Query\t<statement>"; the time appears once per second.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype query = line.indexOf(" Query\t");
        if (query < 0) continue;
        // Both "[time]\t   12 Query" and "\t   12 Query" leave "12" as the last word, with or
        // without a time.
        const QList<QByteArray> head = line.left(query).simplified().split(' ');
        if (head.isEmpty() || head.last() != connection_id) continue;
        statements << line.mid(query + 7);
    }
    return statements;
}

}  // namespace bench
