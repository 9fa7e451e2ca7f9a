// The periodic refresh over the fakes: its guards, the panels it asks to reload, the schedule with and
// without the reminder plug-in, the short-message reminder window and the interval re-read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

#include "desktop/module_panels.h"
#include "desktop/refresh.h"
#include "desktop/refresh_interval.h"
#include "desktop_fixture.h"
#include "platform/units/image_button.h"

namespace {

// Runs shell::run_refresh against recording fakes and judges it by the calls they recorded, the
// session fields and the timer's interval. The fixture builds the desktop with panel 301 visible
// and 302 hidden, then clears the record, so a test counts only what its own refresh did. Tests
// prepare the session, the database or a fake's answer first, and session values they replace for
// one run are put back before the expectations. Calls of the function named here show whether, and
// how often, panels were asked to fill.
const QString dispatcher = QStringLiteral("外部接口_调用dll");

class RefreshTest : public DesktopFixture {
protected:
    // The order matters: the modules and the panel list have to be in place before the panels are
    // built from them, and the record is cleared last so that calls made while building are not
    // counted as the refresh's.
    void SetUp() override {
        DesktopFixture::SetUp();
        for (int id : {301, 302}) add_module(id, QStringLiteral("dll_样例模块.dll"));
        // Brackets mark a panel as hidden: -1 (the shortcuts panel) and 301 are shown, 302 is not.
        set_panel_list(QStringLiteral("|-1|301|[302]|"));
        shell::build_desktop_panels();
        refresh_timer()->set_interval(60000);
        fakes::reset();
    }

    // Every call except the trace calls, as "function(arguments)".
    static QStringList plugin_calls() {
        QStringList lines;
        // The prefix includes the opening parenthesis, so a function whose name merely begins with
        // the same text would stay in the result.
        for (const QString& line : fakes::call_lines())
            if (!line.startsWith(QStringLiteral("外部接口_错误报告("))) lines << line;
        return lines;
    }
};

// An interval of 0 is what stops the timer, so unreadable, empty and negative settings all have to
// end there. Surrounding blanks are accepted and the fraction is cut, not rounded: " 1500.9 "
// gives 1500.
TEST(RefreshInterval, ANumberTruncatedAnythingElseStopsTheTimer) {
    EXPECT_EQ(shell::refresh_interval_from_setting(QStringLiteral("30000")), 30000);
    EXPECT_EQ(shell::refresh_interval_from_setting(QStringLiteral(" 1500.9 ")), 1500);
    EXPECT_EQ(shell::refresh_interval_from_setting(QStringLiteral("abc")), 0);
    EXPECT_EQ(shell::refresh_interval_from_setting(QString()), 0);
    EXPECT_EQ(shell::refresh_interval_from_setting(QStringLiteral("-5")), 0);
    // Readable as a number, but far above 2147483647, the largest 32-bit int; it has to give 0 and
    // not a wrapped value.
    EXPECT_EQ(shell::refresh_interval_from_setting(QStringLiteral("1e12")), 0);
}

TEST_F(RefreshTest, AsksTheVisibleModulePanelsToFillTheirLists) {
    shell::run_refresh();
    ASSERT_EQ(shell::session().panel_windows.size(), 2);  // the shortcuts panel and 301; 302 is hidden
    const auto calls = fakes::calls_of(dispatcher);
    ASSERT_EQ(calls.size(), 1u);
    // Slot 0 holds the shortcuts panel, so slot 1 is 301, the one panel that goes through the
    // dispatcher here.
    const int32_t list = platform::window_handle(shell::session().panel_slots[1]->list_view());
    EXPECT_EQ(calls[0].arguments, (QStringList{QString::number(shell::session().connection_handle), "E001", "301",
                                               "刷新最新", QString::number(list), "1"}));
    EXPECT_FALSE(shell::session().refresh_busy);
    EXPECT_EQ(traces().first(), QStringLiteral("001_001_2001_031"));
    const auto online = fakes::calls_of(QStringLiteral("外部接口_精灵_取在线员工列表"));
    ASSERT_EQ(online.size(), 1u);
    EXPECT_EQ(online[0].arguments.at(1), QStringLiteral("1"));
}

TEST_F(RefreshTest, WithTheReminderPluginTheScheduleListIsLoadedAndRemindersRaised) {
    shell::run_refresh();
    const int32_t schedule = platform::window_handle(shell::units().超级列表框_日程);
    const auto lists = fakes::calls_of(QStringLiteral("外部接口_刷新超表"));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].arguments.at(1), QString::number(schedule));
    EXPECT_EQ(lists[0].arguments.mid(4, 2), (QStringList{"1", "1"}));  // the schedule list's own statement
    // An exact count: one more or one fewer server time query anywhere in the refresh fails here.
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_取服务器时间")).size(), 3u);
    const auto reminders = fakes::calls_of(QStringLiteral("外部接口_日程管理_提醒"));
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].arguments,
              (QStringList{QString::number(shell::session().connection_handle), "E001", "1070"}));
}

TEST_F(RefreshTest, WithoutTheReminderPluginTheListPluginUsesItsOwnStatement) {
    // A program directory of the fakes without dll_日程提醒.dll.
    QTemporaryDir directory(QStringLiteral(ORVANTA_FAKES_DIR "/../refresh-XXXXXX"));
    ASSERT_TRUE(directory.isValid());
    const QDir fakes_directory(QStringLiteral(ORVANTA_FAKES_DIR));
    // Everything but the reminder plug-in is copied, so its absence is the only difference from
    // the test above.
    for (const QString& file : fakes_directory.entryList(QDir::Files)) {
        if (file != QStringLiteral("dll_日程提醒.dll")) {
            ASSERT_TRUE(QFile::copy(fakes_directory.filePath(file), directory.filePath(file)));
        }
    }
    shell::session().run_directory = directory.path() + QLatin1Char('/');
    shell::run_refresh();
    // Put back before the first ASSERT, which may leave the test early; the temporary directory is
    // deleted at the end of the test and the session must not keep pointing at it.
    shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
    const auto lists = fakes::calls_of(QStringLiteral("外部接口_刷新超表"));
    ASSERT_EQ(lists.size(), 1u);
    // Compared from the third argument on. Against the run with the reminder plug-in, the argument
    // at index 4 changes from "1" to "0", while index 5 is "1" in both.
    EXPECT_EQ(lists[0].arguments.mid(2),
              (QStringList{"1", "select", "0", "1", "E001"}));  // the fake's default scheme is 1
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_取默认方案编号")).size() == 1u);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_日程管理_提醒")).empty());
}

// The pointer over the main window is busy while the panels are being filled and as before afterwards.
TEST_F(RefreshTest, ThePointerShowsTheRefreshWhileItRuns) {
    QWidget* window = shell::main_window();
    window->setCursor(Qt::PointingHandCursor);
    // Stays empty if the dispatcher is never called, which tells "no call seen" apart from "wrong
    // pointer shape".
    std::optional<Qt::CursorShape> during;
    // Looks at the pointer from inside the plug-in call, the one moment the test can see the
    // refresh half done. The observer holds a reference to a local variable, so it has to be
    // removed before the test returns.
    fakes::set_call_observer([&during, window](const fakes::Call& call) {
        if (call.function == dispatcher) during = window->cursor().shape();
    });
    shell::run_refresh();
    fakes::set_call_observer(nullptr);
    ASSERT_TRUE(during.has_value());
    EXPECT_EQ(*during, Qt::BusyCursor);
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);

    // The second run starts without a cursor of the window's own; Qt then reports the arrow, so a
    // busy cursor left behind would show.
    window->unsetCursor();
    shell::run_refresh();
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(RefreshTest, ARunningRefreshOrADeadConnectionMakesItANoOp) {
    shell::session().refresh_busy = true;
    shell::run_refresh();
    EXPECT_TRUE(plugin_calls().isEmpty());
    // The flag belongs to the refresh that set it; a call turned away by the guard must not clear
    // it.
    EXPECT_TRUE(shell::session().refresh_busy);

    shell::session().refresh_busy = false;
    const int32_t connection = shell::session().connection_handle;
    shell::session().connection_handle = 0;
    shell::run_refresh();
    // The handle is restored before the checks so that later code finds a live connection even if
    // they fail.
    shell::session().connection_handle = connection;
    EXPECT_TRUE(plugin_calls().isEmpty());
    // A dead connection skips the refresh but does not stop the timer, so later ticks can try
    // again.
    EXPECT_EQ(refresh_timer()->interval(), 60000);
}

TEST_F(RefreshTest, TheRefreshButtonDoesNothingWhileARefreshRuns) {
    auto* button = shell::units().超级按钮_刷新;
    shell::session().refresh_busy = true;
    emit button->clicked(button);
    EXPECT_TRUE(plugin_calls().isEmpty());
    // The trace ending in 031 is the one run_refresh writes first. It appears although the flag is
    // set, so it is written before the guard returns; the button's own traces stand on either side
    // of it.
    EXPECT_EQ(traces(), (QStringList{"001_001_2001_056", "001_001_2001_031", "001_001_2001_056"}));
    shell::session().refresh_busy = false;
    // With the flag cleared, a timer tick reaches the dispatcher, which shows that the flag alone
    // held the button back.
    emit refresh_timer()->tick(refresh_timer());
    EXPECT_EQ(fakes::calls_of(dispatcher).size(), 1u);
}

// This guard differs from the busy and connection guards: it sets the interval to 0 and shows a
// message. The message is the only call besides traces, and the busy flag is free again
// afterwards.
TEST_F(RefreshTest, ALoginTheServerHasNotAcceptedStopsTheTimerWithAMessage) {
    shell::session().server_enabled = true;
    shell::session().server_login_accepted = false;
    shell::run_refresh();
    EXPECT_EQ(refresh_timer()->interval(), 0);
    EXPECT_FALSE(shell::session().refresh_busy);
    EXPECT_EQ(
        plugin_calls(),
        (QStringList{QStringLiteral("外部接口_信息框(%1, 001_001_00016, )").arg(shell::session().connection_handle)}));

    shell::session().server_login_accepted = true;
    shell::run_refresh();
    // The count covers both runs, so it also confirms that the refused one filled no panel.
    EXPECT_EQ(fakes::calls_of(dispatcher).size(), 1u);
}

TEST_F(RefreshTest, AChangedIntervalRestartsTheTimerWithIt) {
    database.execute(QStringLiteral("update xtsz set `主界面刷新时间`='30000'"));
    shell::run_refresh();
    EXPECT_EQ(shell::session().refresh_interval, 30000);
    EXPECT_EQ(refresh_timer()->interval(), 30000);

    // Text that is not a number becomes 0, which is stored in the session and stops the timer.
    database.execute(QStringLiteral("update xtsz set `主界面刷新时间`='soon'"));
    shell::run_refresh();
    EXPECT_EQ(shell::session().refresh_interval, 0);
    EXPECT_EQ(refresh_timer()->interval(), 0);
}

// The setting is compared with the interval kept in the session, not with the timer's. A
// comparison with the timer would find 5000 different and set it back to 60000.
TEST_F(RefreshTest, AnUnchangedIntervalLeavesTheTimerAlone) {
    refresh_timer()->set_interval(5000);  // as another part may have set it
    shell::run_refresh();
    EXPECT_EQ(refresh_timer()->interval(), 5000);
}

TEST_F(RefreshTest, AFailedSettingsReadEndsTheRefreshEarlyAndClearsTheFlag) {
    database.execute(QStringLiteral("update xtsz set `主界面刷新时间`='30000'"));
    database.execute(QStringLiteral("delete from gxsz"));  // 短消息方式 cannot be read
    shell::run_refresh();
    EXPECT_FALSE(shell::session().refresh_busy);
    // The new 30000 is not taken over, because the failed read ends the refresh before the
    // interval is applied. The panels were already filled by then, hence the one dispatcher call
    // below.
    EXPECT_EQ(shell::session().refresh_interval, 60000);
    EXPECT_EQ(fakes::calls_of(dispatcher).size(), 1u);
}

TEST_F(RefreshTest, TheShortMessageReminderOpensOnlyWhileNoneIsOpen) {
    database.execute(QStringLiteral("update gxsz set `短消息方式`='1'"));
    auto reminder = std::make_unique<QWidget>();
    // The fake answers with the handle of a real widget, so the refresh can find out later whether
    // that window still exists.
    fakes::set_answer(QStringLiteral("外部接口_提醒"), QString::number(platform::window_handle(reminder.get())));
    const QString remind = QStringLiteral("外部接口_提醒");
    shell::run_refresh();
    ASSERT_EQ(fakes::calls_of(remind).size(), 1u);
    EXPECT_EQ(fakes::calls_of(remind)[0].arguments,
              (QStringList{QString::number(shell::session().connection_handle), "E001"}));
    shell::run_refresh();
    EXPECT_EQ(fakes::calls_of(remind).size(), 1u);
    // Destroying the widget makes the remembered handle stale, and the next refresh opens a
    // reminder again: the counts run 1, 1, 2.
    reminder.reset();  // the user closed it
    shell::run_refresh();
    EXPECT_EQ(fakes::calls_of(remind).size(), 2u);
}

// Relies on the fixture's stored 短消息方式 not being the '1' that the test above writes.
TEST_F(RefreshTest, NoReminderUnlessTheEmployeeAskedForIt) {
    shell::run_refresh();
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_提醒")).empty());
}

}  // namespace
