// The Shell as a test runs it: the real program entry with the platform's message boxes answered and
// logged, and, when the start-up does not end the program, a report of the window's state.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "app/leaving.h"
#include "app/main_window.h"
#include "app/program.h"
#include "platform/system/thread_end.h"
#include "platform/units/status_bar.h"
#include "platform/units/timer.h"
#include "platform/units/transparent_label.h"
#include "session/program_exit.h"
#include "session/session.h"

namespace {

void append(const QString& path, const QString& line) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write(line.toUtf8() + "\n");
}

// Logs every platform message box that opens as "platform_message_box(title, text, icon)" and closes it.
void answer_message_boxes(const QString& log_path) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [log_path] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        append(log_path, QStringLiteral("platform_message_box(%1, %2, %3)")
                             .arg(box->windowTitle(), box->text(), QString::number(int(box->icon()))));
        box->accept();
    });
    poll->start(5);
}

void write_report(const QString& path) {
    platform::Window* window = shell::main_window();
    auto* timer = shell::units().时钟_主界面刷新时间;
    auto* date = shell::units().透明标签_时间;
    auto* status = shell::units().状态条1;
    const QStringList lines{
        QStringLiteral("visible=%1").arg(window->isVisible() ? 1 : 0),
        QStringLiteral("state=%1").arg(int(window->window_state())),
        QStringLiteral("caption=%1").arg(window->windowTitle()),
        QStringLiteral("menu_hidden=%1").arg(int(shell::session().menu_hidden)),
        QStringLiteral("refresh_interval=%1").arg(shell::session().refresh_interval),
        QStringLiteral("refresh_timer=%1").arg(timer->interval()),
        QStringLiteral("date_label=%1").arg(date->text()),
        QStringLiteral("current_employee=%1").arg(shell::session().current_employee),
        QStringLiteral("status_employee=%1").arg(status->part_text(1)),
        QStringLiteral("server_enabled=%1").arg(int(shell::session().server_enabled)),
        QStringLiteral("pid=%1").arg(QCoreApplication::applicationPid()),
    };
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
}

// The leaving action a test names in ORVANTA_TEST_SHELL_ACTION ("exit", "close", "logout") runs from
// the event loop after the report; when the program survives it, the report gets the state after it.
// The action is taken out of the environment first, so a program started by a logout does not repeat it.
int run_leaving_action(const QString& report_path) {
    const QString action = qEnvironmentVariable("ORVANTA_TEST_SHELL_ACTION");
    if (action.isEmpty()) return 0;
    qunsetenv("ORVANTA_TEST_SHELL_ACTION");
    QTimer::singleShot(0, [action, report_path] {
        if (action == QLatin1String("exit"))
            shell::exit_button_action();
        else if (action == QLatin1String("logout"))
            shell::logout_button_action();
        else if (action == QLatin1String("close"))
            shell::main_window()->close();
        if (shell::program_ending()) return;
        platform::Window* window = shell::main_window();
        append(report_path, QStringLiteral("after_action=%1").arg(action));
        append(report_path, QStringLiteral("visible_after=%1").arg(window->isVisible() ? 1 : 0));
        append(report_path, QStringLiteral("state_after=%1").arg(int(window->window_state())));
        append(report_path, QStringLiteral("exit_requested=%1").arg(int(shell::session().exit_requested)));
        append(report_path, QStringLiteral("refresh_busy=%1").arg(int(shell::session().refresh_busy)));
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // As the Shell does: its end waits for Qt's pooled threads.
    const platform::ThreadEndWait thread_end;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    answer_message_boxes(qEnvironmentVariable("ORVANTA_FAKE_LOG"));
    shell::start_program();
    int code = shell::program_exit_code();
    if (!shell::program_ending()) {
        write_report(qEnvironmentVariable("ORVANTA_TEST_SHELL_REPORT"));
        code = run_leaving_action(qEnvironmentVariable("ORVANTA_TEST_SHELL_REPORT"));
    }
    shell::end_program();
    return code;
}
