/*
 * Gives each desktop test the same starting point by building a window, resetting the shared
 * session fields and inserting the settings rows. A test then adds modules and a panel list, calls
 * the desktop code and reads the outcome from the session's slots, the database or the recorded
 * calls. TearDown releases the panels before the window they belong to.
 */
#pragma once
// The main window over a fresh database and the recording fakes, with the desktop handlers connected,
// no panels yet, a system settings row and the employee's personal settings row.
#include <QMenu>

#include <memory>

#include "app/main_window.h"
#include "db/db_fixture.h"
#include "desktop/desktop_handlers.h"
#include "desktop/module_panel.h"
#include "platform/units/list_view.h"
#include "platform/units/shape_box.h"
#include "platform/units/timer.h"
#include "platform/window/window_registry.h"
#include "session/main_window_design.h"
#include "session/session.h"

class DesktopFixture : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // The fixture owns the window through the unique_ptr; the registry gets only a plain
        // pointer, which TearDown has to clear.
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        shell::connect_desktop_handlers();
        // The session outlives a single test, so panels and flags left by an earlier one must be
        // removed here.
        shell::session().panel_slots.clear();
        shell::session().panel_windows.clear();
        shell::session().panel_id_list.clear();
        shell::session().refresh_busy = false;
        shell::session().server_enabled = false;
        shell::session().server_login_accepted = false;
        shell::session().refresh_interval = 60000;
        database.execute(QStringLiteral("insert into xtsz (`主界面刷新时间`) values ('60000')"));
        database.execute(QStringLiteral("insert into gxsz (`员工编号`) values ('E001')"));
    }

    // Panels go first because their boxes are child widgets in the window. The registered pointer
    // is cleared before the window is destroyed, so that it never dangles.
    void TearDown() override {
        shell::session().panel_windows.clear();
        shell::session().panel_slots.clear();
        shell::set_main_window(nullptr);
        window.reset();
    }

    // A sys_menu row for a desktop panel module.
    void add_module(int id, const QString& file, const QString& refresh_function = QStringLiteral("刷新最新")) const {
        // The first arg() fills both places marked %1, so 301 becomes the id and the text '301'.
        database.execute(
            QStringLiteral("insert into sys_menu (id, `名称`, `编号`, `对应文件`, `最新执行接口`, `最新刷新接口`) "
                           "values (%1, 'm', '%1', '%2', '打开最新', '%3')")
                .arg(id)
                .arg(file, refresh_function));
    }

    void set_panel_list(const QString& panel_list) const {
        // This is an update, so it relies on the E001 row from SetUp; without that row it would
        // change nothing and report no error.
        database.execute(
            QStringLiteral("update gxsz set `界面外形框位置`='%1' where `员工编号`='E001'").arg(panel_list));
    }

    // "number visible" per slot, e.g. "301 1".
    static QStringList slot_summary() {
        QStringList described;
        for (const auto& panel : shell::session().panel_slots)
            described << panel->number() + QLatin1Char(' ') + QString::number(panel->visible());
        return described;
    }

    static QStringList traces() {
        QStringList codes;
        for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告")))
            codes << call.arguments.at(0);
        return codes;
    }

    platform::Timer* refresh_timer() const { return shell::units().时钟_主界面刷新时间; }
    platform::ListView* shortcuts() const { return shell::units().超级列表框_快捷方式; }
    QMenu* shortcut_menu() const { return shell::units().快捷; }

    std::unique_ptr<platform::Window> window;
};
