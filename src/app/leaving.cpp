#include "app/leaving.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/idle_watch.h"
#include "app/second_start.h"
#include "db/statements.h"
#include "desktop/module_panels.h"
#include "layout/tray_icon.h"
#include "menu/module_tree.h"
#include "orvanta_sdk.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/process.h"
#include "plugins/common_interface.h"
#include "plugins/startup_plugins.h"
#include "plugins/startup_support.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/program_exit.h"
#include "session/session.h"

namespace shell {
namespace {

// What the close button does when the employee has not chosen.
const QString hide_window = QStringLiteral("隐藏窗口");
void notify_assistant_of_end() {
    SendMessageA(plugins::assistant_callback_label(), ORVANTA_WM_NOTIFY, ORVANTA_ASSISTANT_PROGRAM_ENDS, 0);
}

// The new Shell of a restart, or one started after this one ends, finds neither this one's mutex nor
// its second-start socket.
void release_single_instance() {
    stop_listening_for_second_start();
    if (session().instance_mutex == 0) return;
    CloseHandle(session().instance_mutex);
    session().instance_mutex = 0;
}

// The token of this login stops being a session: nobody can announce it to the message server again.
void end_login_session() {
    const QString token = user_record_element(2);
    if (!token.isEmpty())
        plugins::execute_statement(session().connection_handle, db::statements::end_login_session(token));
}

void closing_actions_and_exit() {
    closing_actions();
    exit_program();
}

}  // namespace

void exit_button_action() {
    const QString code = QStringLiteral("001_001_2001_044");
    plugins::trace(code);
    session().exit_requested = true;
    if (close_logic()) end_with_main_window();
    if (program_ending()) return;
    plugins::trace(code);
}

void logout_button_action() {
    const QString code = QStringLiteral("001_001_2001_045");
    plugins::trace(code);
    if (plugins::message_box(QStringLiteral("001_001_00017")) != plugins::answer_yes) return;
    plugins::trace(code);
    if (assistant_window_installed()) {
        plugins::trace(code);
        notify_assistant_of_end();
        plugins::trace(code);
    }
    // The new process passes the single-instance test only once this one has let the mutex go.
    release_single_instance();
    save_panel_list();
    end_login_session();
    const QString program_file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A restart that fails to start still ends this program.
    platform::start_program(session().run_directory + program_file, {}, session().run_directory);
    exit_program();
}

bool close_logic() {
    const QString code = QStringLiteral("001_001_2001_015");
    plugins::trace(code, employee_number());
    // A refresh inside a plug-in's message loop finishes first.
    // An unfinished refresh stops blocking after enough idle passes, which this wait keeps counting.
    while (session().refresh_busy) {
        if (IdleWatch* watch = main_window_idle_watch()) watch->resume();
        QCoreApplication::processEvents();
    }
    session().refresh_busy = true;

    QString closing, minimise_to_hidden;
    bool has_settings = false;
    {
        const platform::mysql::RowReader settings(
            plugins::multi_row(session().connection_handle, db::statements::gxsz_by_employee(employee_number())));
        plugins::trace(code);
        has_settings = settings.valid() && settings.first_row();
        if (has_settings) {
            settings.read(QStringLiteral("主窗口关闭"), closing);
            settings.read(QStringLiteral("主窗口最小化"), minimise_to_hidden);
        }
    }
    // Without a settings row the window closes without asking (refresh_busy stays set: the program
    // is ending).
    if (!has_settings) {
        closing_actions();
        return true;
    }
    if (closing.isEmpty()) closing = hide_window;

    if (closing == hide_window) {
        if (session().exit_requested) {
            closing_actions_and_exit();
            return false;
        }
        // Hidden only while the tray icon can bring it back; otherwise a hidden window would be lost.
        if (minimise_to_hidden == QStringLiteral("是") && tray_icon_shown())
            main_window()->setVisible(false);
        else
            main_window()->set_window_state(platform::WindowState::minimised);
        session().refresh_busy = false;
        return false;
    }
    if (plugins::message_box(QStringLiteral("001_001_00013")) == plugins::answer_ok) {
        plugins::trace(code);
        closing_actions_and_exit();
        return false;
    }
    session().refresh_busy = false;
    return false;
}

void closing_actions() {
    release_single_instance();
    save_panel_list();
    save_tree_state();
    end_login_session();
    if (assistant_window_installed()) notify_assistant_of_end();
}

void end_with_main_window() {
    plugins::trace(QStringLiteral("001_001_2001_043"), employee_number());
    exit_program();
}

void on_main_window_idle(int idle_count) {
    plugins::trace(QStringLiteral("001_001_2001_063"), session().current_employee);
    if (idle_count > 16) session().refresh_busy = false;
}

}  // namespace shell
