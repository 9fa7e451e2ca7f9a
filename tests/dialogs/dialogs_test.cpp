// The filter, about and interface-settings commands over the recording fakes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"
#include "db/db_fixture.h"
#include "desktop/module_panel.h"
#include "dialogs/commands.h"
#include "fake_recorder.h"
#include "orvanta_sdk.h"
#include "platform/units/check_list_box.h"
#include "platform/units/timer.h"
#include "platform/window/window_registry.h"
#include "service-plugins/message_box_answerer.h"
#include "session/main_window_design.h"
#include "session/session.h"

namespace {

// Runs the filter, about and interface-settings commands on a real main window over the demo
// database, with the plug-ins replaced by recording fakes. The commands take their input from the
// shared session, so the fixture fills in the user and the interval, registers the window and
// starts without panels. Tests of the settings window add two panels by hand, one shown and one
// hidden. Results are read from the recorded calls, the timer, the panels and the saved setting.
class Commands : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        database.load_demo();
        shell::session().user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
        shell::session().refresh_interval = 60000;
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        timer = shell::units().时钟_主界面刷新时间;
        timer->set_interval(60000);
        shell::session().panel_slots.clear();
        shell::session().panel_windows.clear();
    }
    // The session outlives the test, so its panels and the registered window pointer are dropped
    // here, before the fixture's own destruction deletes the window.
    void TearDown() override {
        shell::session().panel_slots.clear();
        shell::session().panel_windows.clear();
        shell::set_main_window(nullptr);
    }

    // The shortcuts panel and one copy of the template frame, both placed in the window.
    void make_two_panels() {
        // Built by hand with opposite visibility, so that the settings window has one line to
        // check and one to leave unchecked, and confirming can swap them.
        auto shortcuts = std::make_shared<shell::ModulePanel>();
        shortcuts->set_title(QStringLiteral("快捷方式："));
        shortcuts->set_number(QStringLiteral("-1"));
        shortcuts->set_shape_box(shell::units().外形框_快捷方式);
        shortcuts->set_visible(1);
        auto listings = std::make_shared<shell::ModulePanel>();
        listings->set_title(QStringLiteral("最新房源："));
        listings->set_number(QStringLiteral("301"));
        // A copy, because each panel shows and hides its own frame; the template itself stays
        // untouched.
        listings->set_shape_box(platform::copy_unit(shell::units().外形框_复制));
        listings->set_visible(0);
        shell::session().panel_slots = {shortcuts, listings};
        // Needed for the IsWindowVisible checks: a child window counts as visible only while its
        // parents are.
        window->show();
    }

    std::unique_ptr<platform::Window> window;
    platform::Timer* timer = nullptr;
};

TEST_F(Commands, FilterPassesTheSevenCodesWithTheMainWindowGuardedAndTheTimerRunning) {
    shell::on_filter_button();
    const auto filters = fakes::calls_of(QStringLiteral("外部接口_筛选"));
    ASSERT_EQ(filters.size(), 1u);
    // The codes are joined by commas and the statements by "|", one statement for each code, so
    // both lists must hold seven items.
    EXPECT_EQ(
        filters.front().arguments,
        QStringList({QString::number(shell::session().connection_handle),
                     QStringLiteral("001_001,001_002,001_003,001_004,001_005,001_006,001_007"), QStringLiteral("1001"),
                     QStringLiteral("select|select|select|select|select|select|select")}));
    // Whatever happens to the timer while the command runs, it must be back at its interval
    // afterwards, or the periodic refresh would stay off.
    EXPECT_EQ(timer->interval(), 60000);
    // The guard stays on the main window but lets its close through again.
    window->show();
    EXPECT_TRUE(window->close());
}

TEST_F(Commands, AboutShowsTheTitleOnlyWhenItsPlugInIsInstalled) {
    shell::on_about_button();
    const auto abouts = fakes::calls_of(QStringLiteral("外部接口_关于"));
    ASSERT_EQ(abouts.size(), 1u);
    EXPECT_EQ(abouts.front().arguments, QStringList({QString::number(shell::session().connection_handle),
                                                     QStringLiteral("Orvanta"), QStringLiteral("0")}));
    EXPECT_EQ(timer->interval(), 60000);

    QTemporaryDir empty;
    // An empty program directory means that the plug-in's file is not found; the command then has
    // to skip the call and still leave the timer running.
    shell::session().run_directory = empty.path() + QLatin1Char('/');
    fakes::reset();
    shell::on_about_button();
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_关于")).empty());
    EXPECT_EQ(timer->interval(), 60000);
}

TEST_F(Commands, TheSelectionWindowChecksTheVisiblePanelsAndRefusesAnEmptyChoice) {
    make_two_panels();
    std::unique_ptr<platform::Window> selection(shell::create_panel_selection_window());
    auto* lines = selection->findChild<platform::CheckListBox*>(QStringLiteral("选择列表框1"));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->line_count(), 2);
    EXPECT_EQ(lines->line_text(1), QStringLiteral("最新房源："));
    EXPECT_EQ(lines->line_value(1), 2);
    EXPECT_TRUE(lines->is_checked(0));
    EXPECT_FALSE(lines->is_checked(1));
    // The design's 320 × 240 include the title bar and borders; inside, the list and the button fill it.
    EXPECT_EQ(selection->size(), QSize(320, 208));
    EXPECT_EQ(selection->windowTitle(), QStringLiteral("界面设置"));

    lines->set_checked(0, false);
    // Has to exist before the confirmation: it answers the modal message box, which would
    // otherwise wait for a user, and records its text and icon.
    service_plugin_tests::MessageBoxAnswerer answerer;
    EXPECT_FALSE(shell::confirm_panel_selection(selection.get()));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen().front().text, QStringLiteral("至少需要选中一个"));
    EXPECT_EQ(answerer.seen().front().icon, QMessageBox::NoIcon);
    // The empty choice is refused before anything is applied: the panel is still visible although
    // its line was unchecked.
    EXPECT_EQ(shell::session().panel_slots.at(0)->visible(), 1);
}

TEST_F(Commands, ConfirmingShowsHidesAndSavesThePanelList) {
    make_two_panels();
    std::unique_ptr<platform::Window> selection(shell::create_panel_selection_window());
    auto* lines = selection->findChild<platform::CheckListBox*>(QStringLiteral("选择列表框1"));
    // Swaps the two states, so that one confirmation has to both hide a panel and show another.
    lines->set_checked(0, false);
    lines->set_checked(1, true);
    EXPECT_TRUE(shell::confirm_panel_selection(selection.get()));
    EXPECT_EQ(shell::session().panel_slots.at(0)->visible(), 0);
    EXPECT_EQ(shell::session().panel_slots.at(1)->visible(), 1);
    // Checks the frame's real window too, since the panel's own value could change without the
    // frame following.
    EXPECT_EQ(IsWindowVisible(shell::session().panel_slots.at(0)->shape_box_window_handle()), 0);
    EXPECT_EQ(IsWindowVisible(shell::session().panel_slots.at(1)->shape_box_window_handle()), 1);
    // The saved list keeps the panels in slot order and puts the hidden one in brackets, the form
    // from which the desktop is built.
    EXPECT_EQ(database.single(QStringLiteral("select `界面外形框位置` from gxsz where `员工编号`='1001'")),
              QStringLiteral("|[-1]|301|"));
}

}  // namespace
