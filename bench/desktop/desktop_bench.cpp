// Desktop benchmarks over the real plug-ins and sample modules of a build's program directory and a
// database that bench/desktop.sh prepared:
//   refresh  one refresh tick with 5, 20 and 80 visible module panels, beside the same statements (read
//            from the server's general log file during one tick) sent back to back through the MySQL facility
//   layout   arrange_panel_area with 10, 100 and 1,000 panels and arrange_main_window with 20, beside
//            placing the same frames directly
//   online   draw_online_list with 10, 200 and 2,000 employees, the list changed and unchanged, and the
//            statements a drawing sends
// Usage: desktop_bench <program directory> <database> <general log file> (ORVANTA_DB_* name the server)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "desktop/module_panel.h"
#include "desktop/module_panels.h"
#include "desktop/online_users.h"
#include "desktop/refresh.h"
#include "general_log.h"
#include "layout/main_window_layout.h"
#include "orvanta_sdk.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"
#include "platform/units/unit.h"
#include "session/main_window_design.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace {

double median_ms(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int32_t connect(const QByteArray& database) {
    const QByteArray socket = qgetenv("ORVANTA_DB_SOCKET");
    return orv_mysql_connect(socket.isEmpty() ? "127.0.0.1" : "", qEnvironmentVariableIntValue("ORVANTA_DB_PORT"),
                             socket.constData(), qgetenv("ORVANTA_DB_USER").constData(),
                             qgetenv("ORVANTA_DB_PASSWORD").constData(), database.constData(), "gbk", 0);
}

void run(int32_t connection, const QString& sql) {
    if (orv_mysql_execute(connection, platform::to_gbk(sql).constData()) != 1) {
        std::fprintf(stderr, "statement failed: %s\n", orv_mysql_error(connection));
        return;
    }
    const int32_t rows = orv_mysql_take_result(connection);
    if (rows > 0) orv_mysql_free(rows);
}

// Sends each statement and walks its rows, as a caller reading the results would.
void replay(int32_t connection, const QStringList& statements) {
    for (const QString& sql : statements) run(connection, sql);
}

// The statements a connection sent, from the server's general log file, as text.
QStringList logged_statements(const QString& log_file, const QByteArray& connection_id) {
    QStringList statements;
    for (const QByteArray& statement : bench::logged_statements(log_file, connection_id))
        statements << platform::from_gbk(statement);
    return statements;
}

// A module panel made of copies of the template units, as the panels of the desktop are.
std::shared_ptr<shell::ModulePanel> copied_panel(int number) {
    const shell::MainWindowUnits& units = shell::units();
    auto panel = std::make_shared<shell::ModulePanel>();
    panel->set_title(QStringLiteral("最新%1：").arg(number));
    panel->set_number(QString::number(number));
    panel->set_shape_box(platform::copy_unit(units.外形框_复制));
    panel->set_title_labels(platform::copy_unit(units.标签_复制_左), platform::copy_unit(units.标签_复制_中),
                            platform::copy_unit(units.标签_复制_右));
    panel->set_list_view(platform::copy_unit(units.超级列表框_复制));
    panel->set_visible(1);
    panel->shape_box()->show();
    return panel;
}

// Destroys the panels' units, so each measurement sees only its own panels in the window.
void destroy_panels() {
    for (const auto& panel : shell::session().panel_slots)
        if (panel->shape_box() != nullptr && panel->number() != QLatin1String("-1")) delete panel->shape_box();
    shell::session().panel_slots.clear();
    shell::session().panel_windows.clear();
}

void bench_layout() {
    std::printf("== layout\n");
    for (int count : {10, 100, 1000}) {
        destroy_panels();
        for (int i = 1; i <= count; ++i) shell::session().panel_slots.append(copied_panel(i));
        const double arrange = median_ms(5, [] { shell::arrange_panel_area(); });
        // Baseline: the same frames moved directly, one setGeometry each (alternating places, so every
        // call really moves its frame).
        int shift = 0;
        const double direct = median_ms(5, [count, &shift] {
            shift = 1 - shift;
            for (int i = 0; i < count; ++i)
                shell::session().panel_slots.at(i)->shape_box()->setGeometry(shift, i * 131, 280 - shift, 126);
        });
        std::printf(
            "arrange_panel_area %5d panels: %8.3f ms (%.4f ms/panel); placing the frames directly %8.3f ms; "
            "ratio %.1f\n",
            count, arrange, arrange / count, direct, arrange / std::max(direct, 1e-6));
    }
    destroy_panels();
    for (int i = 1; i <= 20; ++i) shell::session().panel_slots.append(copied_panel(i));
    const double whole = median_ms(11, [] { shell::arrange_main_window(); });
    std::printf("arrange_main_window with 20 panels: %.3f ms (a frame is 16.7 ms)\n", whole);
    destroy_panels();
}

// The Shell connection's Questions counter (its own reading counts too).
int64_t questions(int32_t connection) {
    const platform::mysql::RowReader rows(connection, QStringLiteral("show session status like 'Questions'"));
    int64_t value = 0;
    rows.read(QStringLiteral("Value"), value);
    return value;
}

void bench_online() {
    std::printf("== online list\n");
    const shell::MainWindowUnits& units = shell::units();
    for (int count : {10, 200, 2000}) {
        QStringList numbers;
        for (int i = 1; i <= count; ++i) numbers << QStringLiteral("B%1").arg(i);
        // Two texts with the same employees in another order: drawing them in turn draws every time.
        const QString text = numbers.join(QLatin1Char('|'));
        numbers.move(0, numbers.size() - 1);
        const QString other = numbers.join(QLatin1Char('|'));
        QStringList rows;
        const auto draw = [&](const QString& online) {
            shell::draw_online_list(shell::session().connection_handle, online, units.画板_底画板, units.画板_在线列表,
                                    units.多功能条_横向滚动条_在线, units.多功能条_纵向滚动条_在线, units.标签_遮盖标签,
                                    Qt::white, Qt::white, rows);
        };
        bool flip = false;
        const double changed = median_ms(5, [&] {
            flip = !flip;
            draw(flip ? text : other);
        });
        const double same = median_ms(5, [&] { draw(flip ? text : other); });
        const int64_t before = questions(shell::session().connection_handle);
        draw(flip ? other : text);
        const int64_t sent = questions(shell::session().connection_handle) - before - 1;
        std::printf(
            "draw_online_list %5d employees: changed %8.2f ms (%.4f ms/row, %d rows drawn, %lld statements), "
            "unchanged %6.2f ms\n",
            count, changed, changed / count, int(rows.size()), static_cast<long long>(sent), same);
    }
}

void bench_refresh(int32_t admin, const QByteArray& database, const QString& log_file) {
    std::printf("== refresh tick\n");
    const QByteArray shell_connection = bench::connection_id(shell::session().connection_handle);
    for (int count : {5, 20, 80}) {
        // The first `count` module panels visible, the other bench modules hidden.
        QStringList list{QString()};
        for (int i = 1; i <= 80; ++i)
            list << (i <= count ? QString::number(5000 + i) : QStringLiteral("[%1]").arg(5000 + i));
        list << QStringLiteral("[-1]") << QStringLiteral("[301]") << QStringLiteral("[302]") << QStringLiteral("[303]")
             << QString();
        run(admin, QStringLiteral("update %1.gxsz set `界面外形框位置`='%2' where `员工编号`='1001'")
                       .arg(QString::fromUtf8(database), list.join(QLatin1Char('|'))));
        destroy_panels();
        shell::build_desktop_panels();
        shell::arrange_panel_area();
        shell::run_refresh();  // warm: modules loaded, plug-ins resolved
        QFile::remove(log_file);
        run(admin, QStringLiteral("set global general_log_file='%1'").arg(log_file));
        run(admin, QStringLiteral("set global general_log=1"));
        shell::run_refresh();
        run(admin, QStringLiteral("set global general_log=0"));
        const QStringList statements = logged_statements(log_file, shell_connection);
        // Ticks and replays alternate, so that a busy moment of the machine weighs on both alike.
        const int32_t raw = connect(database);
        std::vector<double> ticks;
        std::vector<double> replays;
        for (int i = 0; i < 21; ++i) {
            ticks.push_back(median_ms(1, [] { shell::run_refresh(); }));
            replays.push_back(median_ms(1, [&] { replay(raw, statements); }));
        }
        orv_mysql_close(raw);
        std::sort(ticks.begin(), ticks.end());
        std::sort(replays.begin(), replays.end());
        const double tick = ticks[ticks.size() / 2];
        const double direct = replays[replays.size() / 2];
        std::printf(
            "refresh tick %3d panels (%d placed): %9.2f ms (%.3f ms/panel), %d statements; the same statements "
            "back to back %9.2f ms; ratio %.2f\n",
            count, int(shell::session().panel_windows.size()), tick, tick / count, int(statements.size()), direct,
            tick / direct);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: desktop_bench <program directory> <database> <general log file>\n");
        return 2;
    }
    const QByteArray database(argv[2]);
    shell::Session& session = shell::session();
    session.run_directory = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    session.connection_handle = connect(database);
    const int32_t admin = connect(database);
    if (session.connection_handle <= 0 || admin <= 0) {
        std::fprintf(stderr, "cannot connect: %s\n", orv_mysql_connect_error());
        return 1;
    }
    session.user_record = QStringList{QStringLiteral("1001"), QStringLiteral("bench")};
    session.current_employee = QStringLiteral("1001");
    std::unique_ptr<platform::Window> window(shell::build_main_window());
    if (const QStringList missing = shell::set_main_window(window.get()); !missing.isEmpty()) {
        std::fprintf(stderr, "the main window lacks %s\n", qUtf8Printable(missing.join(QLatin1String(", "))));
        return 1;
    }
    window->resize(1280, 900);
    window->show();
    // ORVANTA_BENCH_ONLY=layout|online|refresh runs one part (for profiling).
    const QByteArray only = qgetenv("ORVANTA_BENCH_ONLY");
    if (only.isEmpty() || only == "layout") bench_layout();
    if (only.isEmpty() || only == "online") bench_online();
    if (only.isEmpty() || only == "refresh") bench_refresh(admin, database, QString::fromLocal8Bit(argv[3]));
    session.panel_slots.clear();
    session.panel_windows.clear();
    shell::set_main_window(nullptr);
    return 0;
}
