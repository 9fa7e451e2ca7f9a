// The load a fleet of Shells puts on one shared database, over the real plug-ins and sample modules of a
// build's program directory and a database that bench/fleet.sh prepared. In this one process the main
// window is built and employee 1001's desktop panels come from the demo's panel list; then for 100,
// 1,000 and 10,000 employees on line:
//   - the refresh tick runs a few times and the server's Questions counters give the statements per tick
//     (the Shell's connection; the global counter shows whether other connections took part); before
//     each tick an interval passes for the change log and N / 200 of those on line log out and in again,
//     so that the office changes as it does;
//   - one more tick is captured from the server's general log;
//   - the captured statements are replayed from 1, 2, 4, 8 and 16 connections at once, about two seconds
//     each: the best rate is the database's capacity for that mix.
// The table sets N Shells ticking every xtsz.主界面刷新时间 against that capacity.
// Usage: fleet_bench <program directory> <database> <general log file> (ORVANTA_DB_* name the server)
#include <QApplication>

#include <mysql.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/main_window.h"
#include "desktop/module_panel.h"
#include "desktop/module_panels.h"
#include "desktop/online_users.h"
#include "desktop/refresh.h"
#include "fleet_report.h"
#include "layout/main_window_layout.h"
#include "orvanta_sdk.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "server_address.h"
#include "session/main_window_design.h"
#include "session/session.h"
#include "statement_capacity.h"
#include "tick_statements.h"

namespace {

constexpr int counted_ticks = 3;
constexpr int fleet_sizes[] = {100, 1000, 10000};
constexpr int replay_connections[] = {1, 2, 4, 8, 16};
constexpr std::chrono::milliseconds replay_duration{2000};

int fail(const QString& message) {
    std::fprintf(stderr, "fleet_bench: %s\n", qUtf8Printable(message));
    return 1;
}

// Exactly `count` accounts on line, each with a staff record and not locked, the lowest numbers first.
// They logged in an hour ago: their arrivals are long settled in presence_changes.
bool put_on_line(int32_t admin, int count, QString& error) {
    const QString fill = QStringLiteral(
                             "insert into presence (account, server_connection, address, since) "
                             "select g.`管理员`, concat('fleet-', g.`管理员`), '127.0.0.1', now(3) - interval 1 hour "
                             "from gly g join personnel_file p on p.`员工编号` = g.`管理员` where g.`锁定用户` <> '1' "
                             "order by g.`管理员` limit %1")
                             .arg(count);
    if (!platform::mysql::execute(admin, QStringLiteral("delete from presence")) ||
        !platform::mysql::execute(admin, fill) ||
        !platform::mysql::execute(admin,
                                  QStringLiteral("update presence_changes set changed = now(3) - interval 1 hour"))) {
        error = platform::mysql::error(admin);
        return false;
    }
    const platform::mysql::RowReader rows(
        admin, QStringLiteral("select count(*) as on_line from presence join personnel_file on `员工编号` = account"));
    if (const int on_line = rows.number(QStringLiteral("on_line")); on_line != count) {
        error = QStringLiteral("%1 employees with a staff record on line, %2 wanted (too few accounts?)")
                    .arg(on_line)
                    .arg(count);
        return false;
    }
    return true;
}

// Between two ticks an interval passes (the changes logged so far grow older by it) and the `count` who
// logged in earliest log out and in again, at moments spread over that interval as people do: seven
// statements.
bench::BetweenTicks log_out_and_in(int32_t admin, int count, int32_t interval_ms) {
    return [admin, count, interval_ms](QString& error) -> std::optional<int> {
        const QString oldest =
            QStringLiteral("select account from presence order by since, account limit %1").arg(count);
        const QStringList statements{
            QStringLiteral("update presence_changes set changed = changed - interval %1 microsecond")
                .arg(int64_t(interval_ms) * 1000),
            QStringLiteral("create temporary table if not exists churn (account varchar(32)) charset gbk"),
            QStringLiteral("delete from churn"),
            QStringLiteral("insert into churn ") + oldest,
            QStringLiteral("delete p from presence p join churn c on c.account = p.account"),
            QStringLiteral("insert into presence (account, server_connection, address, since) "
                           "select account, concat('fleet-', account), '127.0.0.1', now(3) from churn"),
            QStringLiteral("update presence_changes set changed = changed - interval floor(rand(seq) * %1) "
                           "microsecond where changed > now(3) - interval 1 second")
                .arg(int64_t(interval_ms) * 1000),
        };
        for (const QString& statement : statements) {
            if (!platform::mysql::execute(admin, statement)) {
                error = QStringLiteral("%1: %2").arg(statement, platform::mysql::error(admin));
                return std::nullopt;
            }
        }
        return int(statements.size());
    };
}

// The best rate over the numbers of connections; prints each one.
std::optional<bench::ReplayRate> capacity(const bench::ServerAddress& server, const QList<QByteArray>& statements,
                                          QString& error) {
    std::optional<bench::ReplayRate> best;
    std::printf("  replay of the tick's %d statements:", int(statements.size()));
    std::fflush(stdout);
    for (const int connections : replay_connections) {
        const auto rate = bench::replay_rate(server, statements, connections, replay_duration, error);
        if (!rate) return std::nullopt;
        std::printf(" K=%d %.0f/s", connections, rate->statements_per_second());
        std::fflush(stdout);
        if (!best || rate->statements_per_second() > best->statements_per_second()) best = rate;
    }
    std::printf("\n");
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: fleet_bench <program directory> <database> <general log file>\n");
        return 2;
    }
    // The replay's threads share the client library: it is set up once, before any of them starts.
    if (mysql_library_init(0, nullptr, nullptr) != 0) return fail(QStringLiteral("cannot set up the client library"));
    const bench::ServerAddress server = bench::server_address_from_environment(QByteArray(argv[2]));
    const QString log_file = QString::fromLocal8Bit(argv[3]);

    shell::Session& session = shell::session();
    session.run_directory = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    session.connection_handle = bench::facility_connection(server);
    const int32_t admin = bench::facility_connection(server);
    if (session.connection_handle <= 0 || admin <= 0)
        return fail(QStringLiteral("cannot connect: %1").arg(QString::fromUtf8(orv_mysql_connect_error())));
    session.user_record = QStringList{QStringLiteral("1001"), QStringLiteral("bench")};
    session.current_employee = QStringLiteral("1001");
    std::unique_ptr<platform::Window> window(shell::build_main_window());
    if (const QStringList missing = shell::set_main_window(window.get()); !missing.isEmpty())
        return fail(QStringLiteral("the main window lacks %1").arg(missing.join(QLatin1String(", "))));
    window->resize(1280, 900);
    window->show();

    shell::build_desktop_panels();
    shell::arrange_panel_area();
    QStringList panels;
    int module_panels = 0;
    for (const auto& panel : session.panel_slots) {
        panels << (panel->visible() != 0 ? panel->number() : QStringLiteral("[%1]").arg(panel->number()));
        if (panel->number() != QLatin1String("-1")) ++module_panels;
    }
    if (module_panels == 0)
        return fail(
            QStringLiteral("no module panel was built: are the sample modules in %1?").arg(session.run_directory));
    shell::run_refresh();  // warm: modules loaded, plug-ins resolved, the interval read
    const int32_t interval_ms = session.refresh_interval;
    if (interval_ms <= 0) return fail(QStringLiteral("xtsz.主界面刷新时间 holds no refresh interval"));
    std::printf("== fleet: desktop of 1001 with the panels %s; refresh interval %d ms (xtsz.主界面刷新时间)\n",
                qUtf8Printable(panels.join(QLatin1Char(' '))), interval_ms);

    QList<bench::FleetRow> rows;
    QString error;
    for (const int on_line : fleet_sizes) {
        if (!put_on_line(admin, on_line, error)) return fail(error);
        shell::run_refresh();
        const qsizetype drawn = shell::online_list_state().rows.size();
        if (drawn != on_line)
            return fail(QStringLiteral("the online list shows %1 employees of %2 on line").arg(drawn).arg(on_line));
        const bench::BetweenTicks churn = log_out_and_in(admin, std::max(1, on_line / 200), interval_ms);
        const auto tick = bench::count_tick_statements(session.connection_handle, admin, counted_ticks, churn, error);
        if (!tick) return fail(error);
        const auto captured = bench::capture_tick(session.connection_handle, admin, log_file, churn, error);
        if (!captured) return fail(error);
        std::printf(
            "N=%d: %.1f statements per tick on the Shell's connection, %.1f on all connections, "
            "%d in the captured tick; %.1f ms per tick\n",
            on_line, tick->shell_connection, tick->all_connections, int(captured->size()), tick->tick_ms);
        std::fflush(stdout);
        if (captured->isEmpty()) return fail(QStringLiteral("the general log holds no statement of the tick"));
        const auto best = capacity(server, *captured, error);
        if (!best) return fail(QStringLiteral("replay: %1").arg(error));
        rows << bench::FleetRow{on_line, *tick, *best};
    }
    std::printf("%s", qUtf8Printable(bench::fleet_report(rows, interval_ms)));

    session.panel_slots.clear();
    session.panel_windows.clear();
    shell::set_main_window(nullptr);
    orv_mysql_close(admin);
    orv_mysql_close(session.connection_handle);
    mysql_library_end();
    return 0;
}
