// The Shell with the real sample modules: the demo employee's panel list builds the three module panels,
// a refresh fills the visible ones, and a double-click opens the row in the module's dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <memory>

#include "app/main_window.h"
#include "desktop/desktop_handlers.h"
#include "desktop/module_panel.h"
#include "desktop/module_panels.h"
#include "desktop/refresh.h"
#include "fake_recorder.h"
#include "module_directory.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "session/main_window_design.h"
#include "session/session.h"
#include "support/test_database.h"

namespace {

// Runs the desktop's panel building, refresh and double-click handling against module copies in a
// temporary directory and a demo database. These functions take their state from the global
// session, so SetUp fills it before building the main window and connecting the handlers, and
// TearDown empties it again. The tests then build the panels, refresh them so that the lists have
// rows, and raise the list's signal by hand. Recorded calls to the fakes show what a double-click
// set off.
class ShellModulePanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        fakes::reset();
        shell::session().run_directory = directory.path();
        shell::session().user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
        shell::session().connection_handle = database.connect();
        ASSERT_GT(shell::session().connection_handle, 0);
        // The session outlives a single test, so panels and the busy flag are put back to a known
        // state here.
        shell::session().panel_slots.clear();
        shell::session().panel_windows.clear();
        shell::session().refresh_busy = false;
        shell::session().server_enabled = false;
        shell::session().refresh_interval = 60000;
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        shell::connect_desktop_handlers();
    }

    void TearDown() override {
        // The panels go while the main window still exists, and the global pointer is cleared
        // before the window it points to is destroyed.
        shell::session().panel_windows.clear();
        shell::session().panel_slots.clear();
        shell::set_main_window(nullptr);
        window.reset();
        // The temporary directory is deleted with this fixture, so the session must not keep its
        // path.
        shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
    }

    test_support::TestDatabase database;
    ModuleDirectory directory;
    std::unique_ptr<platform::Window> window;
};

TEST_F(ShellModulePanelsTest, TheDemoPanelListBuildsAndFillsTheModulePanels) {
    shell::build_desktop_panels();  // 1001: |-1|301|302|[303]|
    ASSERT_EQ(shell::session().panel_slots.size(), 4);
    QStringList titles;
    // Title and visibility go into one string: "最新公告：0" is the bracketed 303, built but hidden.
    for (const auto& panel : shell::session().panel_slots) titles << panel->title() + QString::number(panel->visible());
    EXPECT_EQ(titles, (QStringList{"快捷方式：1", "最新房源：1", "最新客户：1", "最新公告：0"}));

    shell::run_refresh();
    // Slot 0 holds the shortcuts, so the modules' panels start at 1.
    EXPECT_EQ(shell::session().panel_slots[1]->list_view()->count(), 16);
    EXPECT_EQ(shell::session().panel_slots[1]->list_view()->item_text(0, 0), QStringLiteral("FY2401"));
    EXPECT_EQ(shell::session().panel_slots[2]->list_view()->count(), 10);
    EXPECT_EQ(shell::session().panel_slots[3]->list_view()->count(), 0);  // hidden: not refreshed
}

TEST_F(ShellModulePanelsTest, ADoubleClickOpensTheRowInTheModuleWithTheRefreshStopped) {
    shell::build_desktop_panels();
    shell::run_refresh();
    platform::ListView* list = shell::session().panel_slots[2]->list_view();
    ASSERT_GT(list->count(), 1);
    list->select_row(1);
    auto* timer = shell::units().时钟_主界面刷新时间;
    // A known interval, so that the checks can tell stopped (0) from restored (60000).
    timer->set_interval(60000);
    QString shown;
    int timer_during_dialog = -1;
    // Queued before the signal is raised: the emit below blocks in the dialog's event loop, and
    // that loop runs this step, which reads the timer and closes the dialog.
    QTimer::singleShot(0, [&] {
        timer_during_dialog = timer->interval();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // The client's details window, with the name in its form.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("姓名"))) shown = name->text();
        dialog->reject();
    });
    // Drops the calls of the first refresh, so the traces checked below come from the double-click
    // alone.
    fakes::reset();
    // The copy raises the template's double-click, as a user's double-click on the row would.
    emit list->double_clicked(list, 1);
    EXPECT_EQ(shown, list->item_text(1, 0));
    EXPECT_EQ(timer_during_dialog, 0);
    EXPECT_EQ(timer->interval(), 60000);
    QStringList traces;
    for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告"))) traces << call.arguments.at(0);
    EXPECT_EQ(traces.first(), QStringLiteral("001_001_2001_025"));
    EXPECT_TRUE(traces.contains(QStringLiteral("001_001_2001_056")));  // the refresh afterwards
}

TEST_F(ShellModulePanelsTest, ADoubleClickWhileARefreshRunsOrWithoutASelectionIsIgnored) {
    shell::build_desktop_panels();
    shell::run_refresh();
    platform::ListView* list = shell::session().panel_slots[1]->list_view();
    // Clears what building and refreshing recorded; the test expects no call at all after this
    // point.
    fakes::reset();
    // Row -1 removes the selection, so the signal arrives with no row to open.
    list->select_row(-1);
    emit list->double_clicked(list, 0);
    // With a row selected again, the busy flag is the one thing left to hold the second
    // double-click back.
    list->select_row(0);
    shell::session().refresh_busy = true;
    emit list->double_clicked(list, 0);
    shell::session().refresh_busy = false;
    EXPECT_TRUE(fakes::calls().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
