/*
 * Counts what one refresh sends to the database in two ways, both driving shell::run_refresh()
 * directly on the calling thread. One takes the growth of the server's Questions counters over a
 * run of ticks and subtracts the same readings made around no tick; the other switches the
 * server's general log on for a single tick and reads the file back. In both, the caller's
 * `between` step runs before the refresh, and a failed step ends the work with nullopt.
 */
#include "tick_statements.h"

#include <QElapsedTimer>
#include <QFile>

#include <orvanta_sdk.h>

#include "desktop/refresh.h"
#include "general_log.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

namespace bench {
namespace {

// The server's Questions counter, "session" or "global".
std::optional<int64_t> questions(int32_t connection, const QString& scope, QString& error) {
    // The scope goes into the statement as a bare keyword, so it must be one of the two words.
    const platform::mysql::RowReader rows(connection, QStringLiteral("show %1 status like 'Questions'").arg(scope));
    int64_t value = 0;
    if (!rows.on_row() || !rows.read(QStringLiteral("Value"), value)) {
        error = QStringLiteral("cannot read the %1 Questions counter: %2")
                    .arg(scope, QString::fromUtf8(orv_mysql_error(connection)));
        return std::nullopt;
    }
    return value;
}

struct CounterDelta {
    int64_t session = 0;
    int64_t global = 0;
    double ms = 0;
};

// The counters' growth over `ticks` ticks and the readings around them, without what `between` sent.
std::optional<CounterDelta> counters_over(int32_t shell, int32_t admin, int ticks, const BetweenTicks& between,
                                          QString& error) {
    // The session readings sit inside the global ones, so the global growth includes them. The
    // order must stay the same in every run for the run without ticks to cancel them.
    const auto global_before = questions(admin, QStringLiteral("global"), error);
    const auto session_before = questions(shell, QStringLiteral("session"), error);
    double ms = 0;
    int64_t between_statements = 0;
    for (int i = 0; i < ticks; ++i) {
        const std::optional<int> sent = between(error);
        if (!sent) return std::nullopt;
        between_statements += *sent;
        // The clock starts after `between`, so its time stays out of ms.
        QElapsedTimer clock;
        clock.start();
        shell::run_refresh();
        ms += double(clock.nsecsElapsed()) / 1e6;
    }
    const auto session_after = questions(shell, QStringLiteral("session"), error);
    const auto global_after = questions(admin, QStringLiteral("global"), error);
    if (!global_before || !session_before || !session_after || !global_after) return std::nullopt;
    // Only the global growth loses the statements of `between`, which go over another connection
    // than the Shell's.
    return CounterDelta{*session_after - *session_before, *global_after - *global_before - between_statements, ms};
}

bool run(int32_t connection, const QString& sql, QString& error) {
    if (platform::mysql::execute(connection, sql)) return true;
    error = QStringLiteral("%1: %2").arg(sql, platform::mysql::error(connection));
    return false;
}

}  // namespace

std::optional<TickStatements> count_tick_statements(int32_t shell, int32_t admin, int ticks,
                                                    const BetweenTicks& between, QString& error) {
    // With 10 ticks, a session growth of 41 against 1 without ticks gives (41 - 1) / 10 = 4
    // statements per tick. `ticks` must be above zero, as it is the divisor.
    const auto readings = counters_over(shell, admin, 0, between, error);
    const auto measured = counters_over(shell, admin, ticks, between, error);
    if (!readings || !measured) return std::nullopt;
    return TickStatements{double(measured->session - readings->session) / ticks,
                          double(measured->global - readings->global) / ticks, measured->ms / ticks};
}

std::optional<QList<QByteArray>> capture_tick(int32_t shell, int32_t admin, const QString& log_file,
                                              const BetweenTicks& between, QString& error) {
    // Looked up before logging starts, so that no query made for it lands in the log.
    const QByteArray id = connection_id(shell);
    const auto file_literal = platform::mysql::checked_string_literal(admin, log_file);
    if (id.isEmpty() || !file_literal) {
        error = QStringLiteral("cannot name the Shell's connection or the log file");
        return std::nullopt;
    }
    if (!between(error)) return std::nullopt;
    // Removed before the server is pointed at it, so that an earlier capture does not mix with
    // this one.
    QFile::remove(log_file);
    if (!run(admin, QStringLiteral("set global general_log_file=%1").arg(*file_literal), error) ||
        !run(admin, QStringLiteral("set global general_log=1"), error))
        return std::nullopt;
    shell::run_refresh();
    // Switched off before the file is read, so that later statements do not reach it.
    if (!run(admin, QStringLiteral("set global general_log=0"), error)) return std::nullopt;
    return logged_statements(log_file, id);
}

}  // namespace bench
