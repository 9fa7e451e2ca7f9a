// dll_短消息提醒.dll: the reminder window opens only for unread messages; 已读 and 回复 retire them.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../message_box_answerer.h"
#include "../plugin_functions.h"
#include "modal_dialog_driver.h"
#include "platform/text/gbk.h"
#include "platform/window/window_registry.h"
#include "support/test_database.h"

using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::ModalDialogDriver;
using service_plugin_tests::plugin_function;

namespace {

using Remind = orvanta_message_reminder_fn;

// The reminder is a window that stays open after the plugin call, so unlike the send dialogs it is
// inspected directly from the test body. Each test has its own demo data and connection.
class ShortMessageReminder : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override {
        // Hidden reminder windows are deleted as well, so none is carried into the next test.
        // topLevelWidgets() returns a list by value, so deleting during the loop is fine.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("短消息提醒")) delete window;
        orv_mysql_close(connection);
    }

    // Answers the handle of the opened window, or 0 when there is nothing to remind of.
    int32_t remind(const QString& employee) const {
        return plugin_function<Remind>("dll_短消息提醒.dll", "外部接口_提醒")(connection,
                                                                              platform::to_gbk(employee).constData());
    }

    int open_reminders() const {
        int count = 0;
        // Counts visible windows only, so one that is closed but not yet destroyed is left out.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("短消息提醒") && window->isVisible()) ++count;
        return count;
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

}  // namespace

TEST_F(ShortMessageReminder, NothingUnreadAnswersZeroAndShowsNothing) {
    // Only the messages of 1001 have to be retired here; the demo data already gives 0 for 1002.
    // The quoted text and the empty string go through the same call and must find no messages
    // either.
    database.execute("update short_messages set is_read=1 where recipient='1001'");
    for (const QString& employee :
         {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1001' or '1'='1"), QString()})
        EXPECT_EQ(remind(employee), 0) << qPrintable(employee);
    EXPECT_EQ(open_reminders(), 0);
}

TEST_F(ShortMessageReminder, ListsUnreadMessagesAndRetiresThemByReadAndReply) {
    // Adds a second unread message next to the one the demo data holds for 1001. The doubled quote
    // is SQL escaping and reaches the table as one.
    database.execute(
        QStringLiteral("insert into short_messages (sender, recipient, text, sent, is_read) values "
                       "('1005', '1001', '客户说 \"OK\"，it''s fine', NOW() - INTERVAL 10 MINUTE, 0)"));
    const int32_t handle = remind("1001");
    ASSERT_GT(handle, 0);
    EXPECT_EQ(open_reminders(), 1);
    EXPECT_EQ(IsWindow(handle), 1);
    EXPECT_EQ(IsWindowVisible(handle), 1);
    // Turns the numeric handle back into the Qt widget so that its children can be found by name.
    QWidget* window = platform::widget(handle);
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QTreeWidget*>("消息列表");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QString first_sender = database.single("select `姓名` from personnel_file where `员工编号`='1003'");
    EXPECT_EQ(list->topLevelItem(0)->text(0), first_sender);  // the older message first
    EXPECT_EQ(list->topLevelItem(0)->text(2), "滨江花园3-1202的买方已同意价格，下午签约。");
    EXPECT_EQ(list->topLevelItem(1)->text(2), "客户说 \"OK\"，it's fine");

    list->setCurrentItem(list->topLevelItem(0));
    // Retires the selected message alone: of the two unread rows one remains, both in the table
    // and in the list.
    window->findChild<QPushButton*>("已读")->click();
    EXPECT_EQ(database.single("select count(*) from short_messages where recipient='1001' and is_read=0"), "1");
    ASSERT_EQ(list->topLevelItemCount(), 1);

    // 回复 opens the send dialog addressed to the sender; once sent, the last message is read and the
    // window closes.
    MessageBoxAnswerer no_warning;
    QString addressee;
    // Has to be set up before 回复 is clicked, because the click returns only after the send dialog
    // has closed.
    ModalDialogDriver driver([&](QDialog* dialog) {
        addressee = dialog->findChild<QLabel*>("收信人")->text();
        dialog->findChild<QPlainTextEdit*>("消息内容")->setPlainText("好的");
        dialog->findChild<QPushButton*>("发送")->click();
    });
    window->findChild<QPushButton*>("回复")->click();
    EXPECT_TRUE(no_warning.seen().empty());
    ASSERT_TRUE(driver.drove());
    EXPECT_TRUE(addressee.contains("1005"));
    EXPECT_EQ(database.single("select concat(sender, '>', recipient, ':', text) from short_messages order by id desc "
                              "limit 1"),
              "1001>1005:好的");
    // Sending the reply is enough to mark the answered message as read; 已读 was not pressed for it.
    EXPECT_EQ(database.single("select count(*) from short_messages where recipient='1001' and is_read=0"), "0");
    QTest::qWait(50);  // the closed window is deleted on the next event-loop pass
    // The widget behind window and list is destroyed by now, so only the numeric handle may still
    // be used.
    EXPECT_EQ(IsWindow(handle), 0);

    // The reply went to 1005, so 1001 has nothing unread and no new window opens.
    EXPECT_EQ(remind("1001"), 0);
}
