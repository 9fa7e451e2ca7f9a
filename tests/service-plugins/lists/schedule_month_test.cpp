// dll_日程提醒.dll as the menu's 我的日程: the month query, the checks of an entry, and the month window
// driven as a user would, on the application credential the Shells share.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTreeWidget>

#include <set>

#include "../dialog_frame_check.h"
#include "../message_box_answerer.h"
#include "../plugin_functions.h"
#include "date_text.h"
#include "entry_form.h"
#include "modal_dialog_driver.h"
#include "platform/text/gbk.h"
#include "schedule_entries.h"
#include "support/test_database.h"

using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::ModalDialogDriver;
using service_plugin_tests::plugin_function;

namespace {

using CallDll = orvanta_module_dispatch_fn;

// Checks the schedule at three levels: the pure functions that judge and format an entry, the
// query for one month, and the window opened through the plug-in's dispatch function. The window
// test works inside a driver's action while the call is blocked, keeps what it sees in locals and
// compares them after the call has returned. Expected days are computed from the database's
// current date, so the test holds on whatever day it runs. The fixture gives database tests a
// freshly loaded demo database and an application connection, and can capture the other employees'
// entries to show that they stay unchanged.
class ScheduleMonth : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect_as_application();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    int32_t call_dll(const QString& employee, const QString& function) const {
        // Employee and function name are both converted to GBK. The temporaries last until the
        // call has returned, which covers the whole time the window is open.
        return plugin_function<CallDll>("dll_日程提醒.dll", "外部接口_调用dll")(
            connection, platform::to_gbk(employee).constData(), "1075", platform::to_gbk(function).constData(), "", 0);
    }
    // Every entry of the employees other than 1001, as one text.
    QString others() const {
        // Ordering by id makes the text the same for the same rows, so two snapshots can be
        // compared directly. Columns that are null are skipped by concat_ws.
        return database.single(
            "select group_concat(concat_ws('|', id, `职工编号`, `日志日期`, `标题`, `内容`, "
            "`开始时间`, `提醒`, `已提醒`) order by id) from zg_rc where `职工编号`<>'1001'");
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

template <typename T>
T* child(QDialog* dialog, const char* name) {
    T* found = dialog->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

}  // namespace

TEST(ScheduleEntryForm, NamesTheFieldAtFaultAndWritesTimesAsHoursAndMinutes) {
    // Surrounding blanks and a one-digit hour are accepted and normalised, so "9:05" is stored as
    // "09:05". Minutes need two digits, the hour ends at 23, and the colon must be the ASCII one.
    // A null stored time means that start_time_of is not checked for that case.
    const struct {
        const char* title;
        const char* time;
        const char* problem;  // "" when the entry may be stored
        const char* stored_time;
    } cases[] = {
        {"早会", "09:30", "", "09:30"},
        {"早会", "9:05", "", "09:05"},
        {"早会", " 23:59 ", "", "23:59"},
        {"早会", "00:00", "", "00:00"},
        {"", "09:30", "请填写“标题”。", nullptr},
        {"   ", "09:30", "请填写“标题”。", nullptr},
        {"早会", "", "“开始时间”须为 24 小时制的 时:分，例如 09:30。", nullptr},
        {"早会", "24:00", "“开始时间”须为 24 小时制的 时:分，例如 09:30。", nullptr},
        {"早会", "12:60", "“开始时间”须为 24 小时制的 时:分，例如 09:30。", nullptr},
        {"早会", "12:5", "“开始时间”须为 24 小时制的 时:分，例如 09:30。", nullptr},
        {"早会", "12：30", "“开始时间”须为 24 小时制的 时:分，例如 09:30。", nullptr},
        {"早会", "0930", "“开始时间”须为 24 小时制的 时:分，例如 09:30。", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entry_problem(QString::fromUtf8(c.title), QString::fromUtf8(c.time)), QString::fromUtf8(c.problem))
            << c.title << " " << c.time;
        if (c.stored_time != nullptr) {
            // The "-" stands for no time at all, so a rejected time shows up as a readable
            // mismatch.
            EXPECT_EQ(start_time_of(QString::fromUtf8(c.time)).value_or("-"), QString::fromUtf8(c.stored_time))
                << c.time;
        }
    }
    // Month and day are written without leading zeros. The month query relies on this, as it
    // matches the beginning of the stored text.
    EXPECT_EQ(date_text(QDate(2030, 1, 5)), "2030年1月5日");
    EXPECT_EQ(date_text(QDate(2030, 12, 31)), "2030年12月31日");
}

// A month's entries are the employee's of that year and month only: January is not November, a date
// text that names no day is left out, quotes in the employee number stay a value.
TEST_F(ScheduleMonth, TheMonthQueryFindsTheEmployeesEntriesOfThatMonthByDayAndTime) {
    // The later day and the later hour are inserted first, so the expected order cannot come from
    // the order of insertion.
    database.execute(
        QStringLiteral("insert into zg_rc (`职工编号`, `日志日期`, `标题`, `开始时间`) values "
                       "('1001', '2030年1月31日', '一月末', '18:00'), ('1001', '2030年1月5日', '五日下午', '15:00'), "
                       "('1001', '2030年1月5日', '五日上午', '09:00'), ('1001', '2030年11月5日', '十一月', '09:00'), "
                       "('1001', '2030年12月1日', '十二月', '09:00'), ('1001', '2031年1月2日', '次年一月', '09:00'), "
                       "('1001', '2030年1月32日', '没有这天', '09:00'), ('1001', '2030年02月3日', '前导零', '09:00'), "
                       "('1001', '2030年2月28日', '二月末', '09:00'), ('1002', '2030年1月5日', '别人的', '09:00'), "
                       "('O''Neil 张', '2030年1月7日', '引号员工', '09:00')"));
    // The 32nd of January fits the month's text pattern but is no date, so it is missing from the
    // result. "2030年02月3日" does not begin with "2030年2月", so February lists the 28th alone.
    const struct {
        const char* employee;
        int year;
        int month;
        const char* expected;  // day:title, by day and start time
    } cases[] = {
        {"1001", 2030, 1, "5:五日上午,5:五日下午,31:一月末"},
        {"1001", 2030, 11, "5:十一月"},
        {"1001", 2030, 12, "1:十二月"},
        {"1001", 2030, 2, "28:二月末"},
        {"1001", 2031, 1, "2:次年一月"},
        {"1001", 2030, 3, ""},
        {"1002", 2030, 1, "5:别人的"},
        {"O'Neil 张", 2030, 1, "7:引号员工"},
        {"1001' or '1'='1", 2030, 1, ""},
        {"", 2030, 1, ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::vector<DatedEntry>> entries =
            entries_of_month(connection, QString::fromUtf8(c.employee), c.year, c.month);
        // A month without entries is an empty list with a value; no value means the query failed.
        ASSERT_TRUE(entries.has_value()) << c.employee;
        QStringList found;
        for (const DatedEntry& entry : *entries)
            found << QStringLiteral("%1:%2").arg(entry.date.day()).arg(entry.entry.title);
        EXPECT_EQ(found.join(','), QString::fromUtf8(c.expected)) << c.employee << " " << c.year << "-" << c.month;
    }
    // The employee is passed as a finished SQL literal, quotes included. Because the pattern has 月
    // right after the month number, "2030年1月%" does not match "2030年11月5日".
    EXPECT_EQ(
        month_statement("'1001'", 2030, 1),
        "select * from `zg_rc` where `职工编号`='1001' and `日志日期` like '2030年1月%' order by `开始时间`, `id`");
}

TEST_F(ScheduleMonth, TheWindowMarksTheDaysWithEntriesAndAddsChangesAndDeletesTheEmployeesOwn) {
    // Uses the database's date, so the expected days follow the same clock as its curdate().
    const QDate today = QDate::fromString(database.single("select date_format(curdate(), '%Y-%m-%d')"), Qt::ISODate);
    ASSERT_TRUE(today.isValid());
    // The demo gives 1001 three entries today and one on each of the 1st, 8th, 15th, 22nd and 27th of
    // this month, a fixed day that is today moved to the next one.
    std::set<int> demo_days{today.day()};
    // On the 8th, for example, the fixed entry moves to the 9th and the set is 1, 8, 9, 15, 22,
    // 27. There are always six different days, since no moved day meets another fixed one.
    for (int day : {1, 8, 15, 22, 27}) demo_days.insert(day == today.day() ? day + 1 : day);
    // Finds the first day from the 2nd on without an entry. This is the 2nd, or the 3rd when today
    // is the 1st or the 2nd, so it exists in every month.
    int free_day = 2;
    while (demo_days.count(free_day) != 0) ++free_day;
    const QDate free_date(today.year(), today.month(), free_day);
    const QString others_before = others();

    // One answer for each box in the order they appear: the missing title, the wrong time, and the
    // question before deleting.
    MessageBoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});
    QStringList marked;
    QString month_line;
    QString after_add;
    QString after_change;
    QString after_delete;
    QString next_month_line;
    // The action runs inside call_dll below, while the window's event loop is active. It captures
    // the locals above by reference, so they are declared first and read after the call.
    ModalDialogDriver driver([&](QDialog* dialog) {
        expect_framed_and_unclipped(*dialog);
        auto* calendar = child<QCalendarWidget>(dialog, "日历");
        auto* list = child<QTreeWidget>(dialog, "日程列表");
        auto* month_count = child<QLabel>(dialog, "本月条数");
        // Reads the marks back from the calendar itself: a day counts as marked when its text
        // format is bold. Days are visited in ascending order, which the comparison at the end
        // relies on.
        const auto marked_days = [&] {
            QStringList days;
            for (int day = 1; day <= today.daysInMonth(); ++day)
                if (calendar->dateTextFormat(QDate(today.year(), today.month(), day)).fontWeight() == QFont::Bold)
                    days << QString::number(day);
            return days.join(',');
        };
        EXPECT_EQ(calendar->selectedDate(), today);
        EXPECT_EQ(list->topLevelItemCount(), 3);
        marked << marked_days();
        month_line = month_count->text();

        // Selecting a day refills the list. The chosen day has no entries, so any item that
        // appears later was added here.
        calendar->setSelectedDate(free_date);
        EXPECT_EQ(list->topLevelItemCount(), 0);
        child<QPushButton>(dialog, "新增")->click();  // no title
        child<QLineEdit>(dialog, "标题")->setText("见客户 O'Neil");
        child<QLineEdit>(dialog, "开始时间")->setText("25:00");
        child<QPushButton>(dialog, "新增")->click();  // no time of day
        child<QLineEdit>(dialog, "开始时间")->setText("9:05");
        child<QLineEdit>(dialog, "内容")->setText("带上\\资料");
        child<QCheckBox>(dialog, "提醒")->setChecked(true);
        // After two refusals the same form is filled in correctly. The time is typed as "9:05" to
        // see it stored as "09:05".
        child<QPushButton>(dialog, "新增")->click();
        after_add = database.single(
            "select concat_ws('|', `日志日期`, `标题`, `内容`, `开始时间`, `提醒`) from zg_rc "
            "where `职工编号`='1001' and `标题` like '见客户%'");
        marked << marked_days();

        ASSERT_EQ(list->topLevelItemCount(), 1);
        // Making the item current loads the entry into the form, which the next check confirms
        // with the stored form of the time.
        list->setCurrentItem(list->topLevelItem(0));
        EXPECT_EQ(child<QLineEdit>(dialog, "开始时间")->text(), "09:05");
        child<QLineEdit>(dialog, "标题")->setText("见客户（改期）");
        child<QCheckBox>(dialog, "提醒")->setChecked(false);
        // The content field is left untouched, so the change must write it back as it was.
        child<QPushButton>(dialog, "修改")->click();
        after_change = database.single(
            "select concat_ws('|', `日志日期`, `标题`, `内容`, `开始时间`, `提醒`) from zg_rc "
            "where `职工编号`='1001' and `标题` like '见客户%'");

        // The item is fetched again, because the list may have been rebuilt after the change.
        list->setCurrentItem(list->topLevelItem(0));
        child<QPushButton>(dialog, "删除")->click();  // confirmed with Yes
        after_delete = database.single("select count(*) from zg_rc where `标题` like '见客户%'");
        marked << marked_days();

        // QCalendarWidget::showNextMonth() turns the page without moving the selected date. The
        // check on the selected month therefore tests that the window moves it along.
        calendar->showNextMonth();
        next_month_line = month_count->text();
        EXPECT_EQ(calendar->selectedDate().month(), today.addMonths(1).month());
        // Closes the window, which lets call_dll return.
        child<QPushButton>(dialog, "关闭")->click();
    });
    EXPECT_EQ(call_dll("1001", "外部接口_日程_我的日程"), 1);
    // If the action never ran, the collected texts would all be empty, so the comparisons below
    // are not attempted.
    ASSERT_TRUE(driver.drove());

    // A std::set iterates in ascending order, which gives the same layout as the list of marked
    // days.
    const auto joined = [](const std::set<int>& days) {
        QStringList texts;
        for (int day : days) texts << QString::number(day);
        return texts.join(',');
    };
    // The new entry lies on a day that had none, so exactly one mark is added, and deleting the
    // entry takes it away again.
    std::set<int> days_with_added = demo_days;
    days_with_added.insert(free_day);
    ASSERT_EQ(marked.size(), 3);
    EXPECT_EQ(marked[0], joined(demo_days));
    EXPECT_EQ(marked[1], joined(days_with_added));
    EXPECT_EQ(marked[2], joined(demo_days));
    // Eight entries are today's three and the five on fixed days, spread over six days. The line
    // was read before the new entry was added.
    EXPECT_EQ(
        month_line,
        QStringLiteral("%1年%2月：%3 天有日程，共 8 条").arg(today.year()).arg(today.month()).arg(demo_days.size()));
    const QDate next = today.addMonths(1);
    EXPECT_EQ(next_month_line, QStringLiteral("%1年%2月：0 天有日程，共 0 条").arg(next.year()).arg(next.month()));

    ASSERT_EQ(answerer.seen().size(), 3u);
    EXPECT_EQ(answerer.seen()[0].text, "请填写“标题”。");
    EXPECT_EQ(answerer.seen()[1].text, "“开始时间”须为 24 小时制的 时:分，例如 09:30。");
    const QString day_text = date_text(free_date);
    // The doubled backslash in the source is a single one in the text, and both it and the quote
    // in the title must come back unchanged. The reminder is stored as 是 or 否.
    EXPECT_EQ(after_add, day_text + "|见客户 O'Neil|带上\\资料|09:05|是");
    EXPECT_EQ(after_change, day_text + "|见客户（改期）|带上\\资料|09:05|否");
    EXPECT_EQ(after_delete, "0");
    // Adding, changing and deleting for 1001 left each compared column of the other employees'
    // entries as it was.
    EXPECT_EQ(others(), others_before);
}

TEST_F(ScheduleMonth, NoWindowForAnotherFunctionOrWithoutAnEmployee) {
    // No window is expected. Should one open anyway, the driver closes it, so the test fails on
    // the last check instead of waiting for a user.
    ModalDialogDriver driver([](QDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(call_dll("1001", "外部接口_日程_没有"), 0);
    EXPECT_EQ(call_dll("", "外部接口_日程_我的日程"), 0);
    EXPECT_FALSE(driver.drove());
}
