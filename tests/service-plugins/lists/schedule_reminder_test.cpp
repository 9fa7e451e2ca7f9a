// dll_日程提醒.dll: the day's schedule dialog edits the employee's entries; due reminders are raised
// once and marked.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "../dialog_frame_check.h"
#include "../message_box_answerer.h"
#include "../plugin_functions.h"
#include "modal_dialog_driver.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::ModalDialogDriver;
using service_plugin_tests::plugin_function;

namespace {

const char dll[] = "dll_日程提醒.dll";
using ScheduleDay = orvanta_latest_schedule_fn;
using RaiseReminders = orvanta_schedule_remind_fn;

// This holds SQL text, not a date. It is spliced unquoted into an insert, so the database server's
// own clock supplies the day, in the unpadded form the entries use, such as 2030年5月7日.
const QString today = QStringLiteral("CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日')");

// Gives each test the demo data and a connection handle of its own, and wraps the two plugin
// exports so that tests can pass QString while the plugin receives GBK bytes.
class ScheduleReminder : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override {
        // Reminder windows stay open after the plugin call returns, so they are deleted here;
        // otherwise the next test would count them. popups() returns its own vector, so deleting
        // while looping over it does not disturb the iteration.
        for (QWidget* window : popups()) delete window;
        orv_mysql_close(connection);
    }

    int32_t schedule_day(const QString& employee, const QString& date_text) const {
        // The GBK temporaries live until the end of the full expression, so the pointers from
        // constData() stay valid throughout the call.
        return plugin_function<ScheduleDay>(dll, "外部接口_最新日程提醒")(
            connection, "1070", platform::to_gbk(employee).constData(), platform::to_gbk(date_text).constData());
    }
    int32_t raise_reminders(const QString& employee) const {
        return plugin_function<RaiseReminders>(dll, "外部接口_日程管理_提醒")(
            connection, platform::to_gbk(employee).constData(), "1070");
    }
    static std::vector<QWidget*> popups() {
        std::vector<QWidget*> found;
        // The object name tells reminder windows from the application's other top-level widgets;
        // hidden ones are not counted.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("日程提醒") && window->isVisible()) found.push_back(window);
        return found;
    }
    QString entry_of(const QString& title) const {
        // Joins the columns into one string so that a single comparison covers the whole row. A
        // title that is not in the table gives an empty string, which the delete check relies on.
        // Quotes in the title are doubled so that a name like O'Neil stays inside its SQL literal.
        return database.single(QStringLiteral("select concat(`职工编号`, '|', `日志日期`, '|', `开始时间`, '|', "
                                              "`提醒`, '|', `已提醒`, '|', `内容`) from zg_rc where `标题`='%1'")
                                   .arg(QString(title).replace("'", "''")));
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

// Returns null when the dialog holds no widget of type T with that name; the Chinese names in the
// source are read as UTF-8.
template <typename T>
T* child(QDialog* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromUtf8(name));
}

}  // namespace

TEST_F(ScheduleReminder, DialogListsTheDayAndAddsChangesAndDeletesEntries) {
    const QString date = QStringLiteral("2030年5月7日");
    // Of the three rows only the first matches both employee and date: the second belongs to 1002
    // and the third to the next day. The dialog must therefore list 早会 alone.
    database.execute(QStringLiteral("insert into zg_rc (`职工编号`, `日志日期`, `标题`, `开始时间`) values "
                                    "('1001', '%1', '早会', '08:30'), ('1002', '%1', '别人的日程', '09:00'), "
                                    "('1001', '2030年5月8日', '次日', '10:00')")
                         .arg(date));
    // Holds one Yes for the question that 删除 asks. The final check that one box was seen also
    // shows that adding and changing ask nothing.
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    QStringList listed;
    QString after_add;
    QString after_change;
    // The driver must exist before schedule_day() is called, because that call returns only once
    // the dialog is closed. What the callback sees is kept in the outer variables and compared
    // afterwards.
    ModalDialogDriver driver([&](QDialog* dialog) {
        expect_framed_and_unclipped(*dialog);
        auto* list = child<QTreeWidget>(dialog, "日程列表");
        for (int i = 0; i < list->topLevelItemCount(); ++i) listed << list->topLevelItem(i)->text(1);

        child<QLineEdit>(dialog, "标题")->setText("签约 O'Neil");
        child<QLineEdit>(dialog, "内容")->setText("带上 \"合同\" 原件");
        child<QLineEdit>(dialog, "开始时间")->setText("14:05");
        child<QCheckBox>(dialog, "提醒")->setChecked(true);
        child<QPushButton>(dialog, "新增")->click();
        after_add = entry_of("签约 O'Neil");

        list->setCurrentItem(list->topLevelItem(1));  // by start time: 08:30, then 14:05
        // Selecting a row loads its values into the fields, so changing the time alone and
        // pressing 修改 keeps title, content and reminder as they were.
        EXPECT_EQ(child<QLineEdit>(dialog, "标题")->text(), "签约 O'Neil");
        child<QLineEdit>(dialog, "开始时间")->setText("15:00");
        child<QPushButton>(dialog, "修改")->click();
        after_change = entry_of("签约 O'Neil");

        // 15:00 still sorts after 08:30, so row 0 is still 早会.
        list->setCurrentItem(list->topLevelItem(0));
        child<QPushButton>(dialog, "删除")->click();  // confirmed with Yes
        EXPECT_EQ(list->topLevelItemCount(), 1);
        child<QPushButton>(dialog, "关闭")->click();
    });
    EXPECT_EQ(schedule_day("1001", date), 1);
    ASSERT_TRUE(driver.drove());
    EXPECT_EQ(listed, QStringList{"早会"});
    EXPECT_EQ(after_add, QStringLiteral("1001|2030年5月7日|14:05|是|否|带上 \"合同\" 原件"));
    EXPECT_EQ(after_change, QStringLiteral("1001|2030年5月7日|15:00|是|否|带上 \"合同\" 原件"));
    EXPECT_EQ(entry_of("早会"), "");
    // The entry of 1002 on the same day is untouched; the fields the insert left out show their
    // column defaults.
    EXPECT_EQ(entry_of("别人的日程"), "1002|2030年5月7日|09:00|否|否|");
    EXPECT_EQ(answerer.seen().size(), 1u);
}

TEST_F(ScheduleReminder, NoDialogForAnEmptyEmployeeOrADateThatIsNoDay) {
    // No dialog is expected. Should one open, it is rejected at once instead of blocking the test,
    // and drove() reports it.
    ModalDialogDriver driver([](QDialog* dialog) { dialog->reject(); });
    // In turn: no day number, a zero-padded month, a day that February lacks, another notation,
    // and no text.
    for (const QString& date : {QStringLiteral("2030年5月日"), QStringLiteral("2030年02月7日"),
                                QStringLiteral("2030年2月30日"), QStringLiteral("2030-5-7"), QString()})
        EXPECT_EQ(schedule_day("1001", date), 0) << qPrintable(date);
    EXPECT_EQ(schedule_day("", "2030年5月7日"), 0);
    EXPECT_FALSE(driver.drove());
}

TEST_F(ScheduleReminder, DueRemindersAreRaisedOnceAndMarked) {
    // Removes the demo entries so that the counts and the list of marked titles below come from
    // these rows alone.
    database.execute("delete from zg_rc");
    // Only 到时 is due at any hour. The next five rows each miss on one point: reminder off, already
    // reminded, no start time, another day, another employee. The last one becomes due at 23:59.
    database.execute(
        QStringLiteral(
            "insert into zg_rc (`职工编号`, `日志日期`, `标题`, `内容`, `开始时间`, `提醒`, `已提醒`) values "
            "('1001', %1, '到时', '请准备材料', '00:00', '是', '否'), "
            "('1001', %1, '不提醒', '', '00:00', '否', '否'), "
            "('1001', %1, '已提醒过', '', '00:00', '是', '是'), "
            "('1001', %1, '没有时间', '', '', '是', '否'), "
            "('1001', '2000年1月1日', '别的日子', '', '00:00', '是', '否'), "
            "('1002', %1, '别人的', '', '00:00', '是', '否'), "
            "('1001', %1, '还没到', '', '23:59', '是', '否')")
            .arg(today));
    // Zero-padded HH:mm strings sort like times, so a text comparison is enough. In the last
    // minute of the day 还没到 is due as well and the expected count rises from 1 to 2.
    const bool before_last_minute = database.single("select DATE_FORMAT(NOW(), '%H:%i') < '23:59'") == "1";

    ASSERT_EQ(raise_reminders("1001"), before_last_minute ? 1 : 2);
    const std::vector<QWidget*> shown = popups();
    ASSERT_EQ(shown.size(), before_last_minute ? 1u : 2u);
    EXPECT_EQ(shown[0]->findChild<QLabel*>("提醒标题")->text(), "00:00  到时");
    EXPECT_EQ(shown[0]->findChild<QLabel*>("提醒内容")->text(), "请准备材料");
    // Ordering by id gives insertion order: 已提醒过 was marked from the start, and the call above
    // added the others.
    EXPECT_EQ(database.single("select group_concat(`标题` order by id) from zg_rc where `已提醒`='是'"),
              before_last_minute ? "到时,已提醒过" : "到时,已提醒过,还没到");

    EXPECT_EQ(raise_reminders("1001"), 0);
    EXPECT_EQ(popups().size(), shown.size());
    // The row of 1002 is still due and unmarked. If the quote ended the literal, the condition
    // would match that row and raise it; 0 shows the text was compared as one employee number.
    EXPECT_EQ(raise_reminders("1001' or '1'='1"), 0);
}
