// The menu's mail and short-message functions driven as a user would: through the plug-ins'
// 外部接口_调用dll, on the application's credential with the employee's login session.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "../dialog_frame_check.h"
#include "../message_box_answerer.h"
#include "../plugin_functions.h"
#include "../sprite/dialog_script.h"
#include "office_test_support.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::plugin_function;
using sprite_tests::DialogScript;

namespace {

using CallFunction = orvanta_module_dispatch_fn;

// Calls the plug-ins' dispatch function and works the windows it opens from inside that call,
// because the call returns only when its window has closed. A test therefore sets up everything
// first: the login session, the answers for message boxes and one script per window title. Scripts
// note what they see in locals of the test, which are checked after the call, together with the
// rows the window left in the database. The session token is shared state outside the fixture:
// log_in() sets it and TearDown() clears it. The employee number passed to run() should match the
// one logged in.
class OfficeWindows : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect_as_application();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override {
        // The token outlives the fixture, so without this the next test would start with the
        // session of this one.
        platform::set_login_session_token({});
        orv_mysql_close(connection);
    }

    void log_in(const QString& account) {
        // The plug-in call has no parameter for the token, so it has to be set here before run().
        platform::set_login_session_token(office_tests::log_in(connection, account));
    }
    // Runs a menu function of DLL_邮件.dll or DLL_短消息.dll for the employee, as dll_精灵.dll does.
    int32_t run(const char* file, const char* number, const char* function, const char* employee) {
        // The function name is converted from UTF-8 to GBK for the call. The temporary byte array
        // behind constData() lives until the end of the full expression, so the pointer stays
        // valid for the whole call, windows included.
        return plugin_function<CallFunction>(file, "外部接口_调用dll")(
            connection, employee, number, platform::to_gbk(QString::fromUtf8(function)).constData(), "", 0);
    }
    QString single(const QString& sql) const { return database.single(sql); }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

// Searches all descendants by object name and type, so a widget is found however deeply the layout
// nests it. A wrong name or type is reported with the name that was looked for.
template <typename Widget>
Widget* child(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// QPushButton::click() runs the connected slots before it returns, and does nothing on a disabled
// button. If a slot opens another modal window, the lines after the click run once that window has
// closed.
void click(QWidget& parent, const char* name) { child<QPushButton>(parent, name)->click(); }

// Selects the row whose column shows `text`.
void select_row(QTableWidget& table, int column, const QString& text) {
    // Takes the first match from the top and compares the whole cell text. Without a match the
    // selection stays as it was and the test is marked failed.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, column)->text() == text) {
            table.selectRow(row);
            return;
        }
    ADD_FAILURE() << "no row shows " << qPrintable(text);
}

// Looks for the employee number stored as the item's data, not for the text shown. findData()
// gives -1 when it is absent; the assertion then leaves this helper only, not the calling script.
void choose(QComboBox& box, const QString& value) {
    const int index = box.findData(value);
    ASSERT_GE(index, 0) << qPrintable(value);
    box.setCurrentIndex(index);
}

}  // namespace

TEST_F(OfficeWindows, InboxOpensMarksReadRepliesAndDeletes) {
    log_in("1001");
    QStringList seen;
    // The single Yes is for the question asked before a mail is deleted.
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    // The three windows nest: the inbox opens the reader and the reader opens the composer. All
    // three scripts must exist before run(), since no line of the test body runs between one
    // window and the next.
    DialogScript compose(QStringLiteral("发送邮件"), {[&](QDialog& dialog) {
                             expect_framed_and_unclipped(dialog);
                             // A reply arrives with its subject and recipient filled in, so
                             // sending needs no further input.
                             seen << child<QLineEdit>(dialog, "主题")->text()
                                  << child<QLabel>(dialog, "收件人")->text();
                             click(dialog, "发送");
                         }});
    DialogScript reader(QStringLiteral("阅读邮件"), {[&](QDialog& dialog) {
                            expect_framed_and_unclipped(dialog);
                            seen << child<QLabel>(dialog, "主题")->text() << child<QLabel>(dialog, "发件人")->text();
                            click(dialog, "回复");
                        }});
    DialogScript inbox(QStringLiteral("邮件收件箱"), {[&](QDialog& dialog) {
                           expect_framed_and_unclipped(dialog);
                           auto* count = child<QLabel>(dialog, "邮件数");
                           auto* table = child<QTableWidget>(dialog, "邮件列表");
                           seen << count->text();
                           // Nothing is selected yet, so there is no mail to open.
                           EXPECT_FALSE(child<QPushButton>(dialog, "打开")->isEnabled());
                           select_row(*table, 3, "下月招聘计划");
                           // Reader and composer both run within this click. Their texts therefore
                           // land in the list between the first count and the next one.
                           click(dialog, "打开");
                           seen << count->text();
                           select_row(*table, 3, "数据备份完成");
                           click(dialog, "删除");
                           // After the deletion one row is left, the mail opened before. Column 3
                           // holds its subject and column 0 its read state.
                           seen << count->text() << table->item(0, 3)->text() << table->item(0, 0)->text();
                           click(dialog, "关闭");
                       }});
    EXPECT_EQ(run("DLL_邮件.dll", "1091", "外部接口_邮件_收件箱", "1001"), 1);
    EXPECT_EQ(inbox.steps_run(), 1);
    EXPECT_EQ(reader.steps_run(), 1);
    EXPECT_EQ(compose.steps_run(), 1);
    // The unread part of the count disappears once nothing is unread: "共 2 封，未读 1 封" becomes "共 2
    // 封" after opening, and "共 1 封" after deleting.
    EXPECT_EQ(seen, QStringList({"共 2 封，未读 1 封", "下月招聘计划", "郑凯（1023）", "回复：下月招聘计划",
                                 "郑凯（1023）", "共 2 封", "共 1 封", "下月招聘计划", "已读"}));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "删除邮件“数据备份完成”？");
    // Opening set the read flag and deleting set the other one. The row of the deleted mail stays
    // in the table.
    EXPECT_EQ(single("select concat(is_read, '/', recipient_deleted) from mail where subject='下月招聘计划'"), "1/0");
    EXPECT_EQ(single("select concat(is_read, '/', recipient_deleted) from mail where subject='数据备份完成'"), "1/1");
    // The reply swaps the two sides of the original, which went from 1023 to 1001.
    EXPECT_EQ(single("select concat(sender, '>', recipient) from mail where subject='回复：下月招聘计划'"),
              "1001>1023");
    // The original text stands at the end of the reply's body; what comes before it is left open.
    EXPECT_TRUE(single("select body from mail where subject='回复：下月招聘计划'")
                    .endsWith("销售一部、二部各需补充两名置业顾问，详见附表。"));
}

TEST_F(OfficeWindows, WritingNeedsARecipientChosenAmongTheColleagues) {
    log_in("1003");
    MessageBoxAnswerer answerer;
    // Both start with values the checks below reject, so a script that did not run cannot pass
    // unnoticed.
    int choices = 0;
    bool lists_himself = true;
    // Serves both windows: the flag says whether the text goes into a one-line field (the mail's
    // subject) or a multi-line one (the message's text).
    const auto write = [&](QDialog& dialog, const char* recipient_field, const char* text_field, bool line) {
        expect_framed_and_unclipped(dialog);
        auto* recipient = child<QComboBox>(dialog, recipient_field);
        choices = recipient->count();
        lists_himself = recipient->findData("1003") >= 0;
        if (line)
            child<QLineEdit>(dialog, text_field)->setText("周报");
        else
            child<QPlainTextEdit>(dialog, text_field)->setPlainText("周报");
        // This attempt must leave the window open, because the same window is then completed and
        // sent.
        click(dialog, "发送");  // nobody chosen yet
        choose(*recipient, "1005");
        click(dialog, "发送");
    };
    {
        // The script lives in its own block, so it is gone before the one for the other window is
        // set up.
        DialogScript script(QStringLiteral("发送邮件"),
                            {[&](QDialog& dialog) { write(dialog, "收件人", "主题", true); }});
        EXPECT_EQ(run("DLL_邮件.dll", "1090", "外部接口_邮件_写邮件", "1003"), 1);
        EXPECT_EQ(script.steps_run(), 1);
    }
    EXPECT_EQ(choices, 29);
    EXPECT_FALSE(lists_himself);
    {
        DialogScript script(QStringLiteral("发送短消息"),
                            {[&](QDialog& dialog) { write(dialog, "收信人", "消息内容", false); }});
        EXPECT_EQ(run("DLL_短消息.dll", "1087", "外部接口_短消息_发送", "1003"), 1);
        EXPECT_EQ(script.steps_run(), 1);
    }
    // One box from each window, in the order they were opened, each using that window's own word
    // for the recipient.
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, "请选择收件人。");
    EXPECT_EQ(answerer.seen()[1].text, "请选择收信人。");
    // The highest id is the newest row, here the one just sent. The expected text also shows that
    // the choice made after the refusal was stored.
    EXPECT_EQ(single("select concat(sender, '>', recipient, ':', subject) from mail order by id desc limit 1"),
              "1003>1005:周报");
    EXPECT_EQ(single("select concat(sender, '>', recipient, ':', text) from short_messages order by id desc limit 1"),
              "1003>1005:周报");
}

TEST_F(OfficeWindows, ShortMessageRecordCountsBothPagesAndOpeningMarksRead) {
    log_in("1001");
    QStringList seen;
    DialogScript reader(QStringLiteral("阅读短消息"), {[&](QDialog& dialog) {
                            expect_framed_and_unclipped(dialog);
                            seen << child<QPlainTextEdit>(dialog, "消息内容")->toPlainText();
                            // Only the button's presence is checked here; no reply is written.
                            EXPECT_NE(dialog.findChild<QPushButton*>("回复"), nullptr);
                            dialog.reject();
                        }});
    DialogScript record(QStringLiteral("短消息记录"), {[&](QDialog& dialog) {
                            expect_framed_and_unclipped(dialog);
                            auto* tabs = child<QTabWidget>(dialog, "选择夹_短消息");
                            auto* count = child<QLabel>(dialog, "条数_收到");
                            seen << tabs->tabText(0) << tabs->tabText(1) << count->text();
                            // Column 1 shows the other party as name and number, so this picks the
                            // message from 1003.
                            select_row(*child<QTableWidget>(dialog, "列表_收到"), 1, "张伟（1003）");
                            click(dialog, "打开");
                            seen << count->text();
                            // Both pages share the buttons below them. With a sent message
                            // selected, opening is allowed but replying is not.
                            tabs->setCurrentIndex(1);
                            child<QTableWidget>(dialog, "列表_发出")->selectRow(0);
                            seen << child<QLabel>(dialog, "条数_发出")->text();
                            EXPECT_TRUE(child<QPushButton>(dialog, "打开")->isEnabled());
                            EXPECT_FALSE(child<QPushButton>(dialog, "回复")->isEnabled());
                            click(dialog, "关闭");
                        }});
    EXPECT_EQ(run("DLL_短消息.dll", "1088", "外部接口_短消息_记录", "1001"), 1);
    EXPECT_EQ(record.steps_run(), 1);
    // The tab titles carry the totals of the two directions. Opening the one unread message
    // removes the unread part of the count, as in the inbox.
    EXPECT_EQ(seen, QStringList({"收到的短消息（2）", "发出的短消息（1）", "共 2 条，未读 1 条",
                                 "滨江花园3-1202的买方已同意价格，下午签约。", "共 2 条", "共 1 条"}));
    // The received message was opened and is now read. The sent one was merely selected, and its
    // mark stays 0.
    EXPECT_EQ(single("select is_read from short_messages where sender='1003' and recipient='1001'"), "1");
    EXPECT_EQ(single("select is_read from short_messages where sender='1001' and recipient='1003'"), "0");
}

TEST_F(OfficeWindows, AnEmployeeWithoutTheRightReadsButCannotMarkRead) {
    // Takes the folder away before the login. The employee can still log in and open his inbox;
    // the right is missed when the mail is to be marked.
    database.execute("delete from menu_rights where account='1017' and menu_id=8");
    database.execute("insert into mail (sender, recipient, subject, body) values ('1003', '1017', '通知', '明天开会')");
    log_in("1017");
    MessageBoxAnswerer answerer;
    QString body;
    DialogScript reader(QStringLiteral("阅读邮件"), {[&](QDialog& dialog) {
                            body = child<QPlainTextEdit>(dialog, "正文")->toPlainText();
                            dialog.reject();
                        }});
    DialogScript inbox(QStringLiteral("邮件收件箱"), {[&](QDialog& dialog) {
                           child<QTableWidget>(dialog, "邮件列表")->selectRow(0);
                           click(dialog, "打开");
                           // The count still shows one unread mail after the reader has closed,
                           // because the mark was refused.
                           EXPECT_EQ(child<QLabel>(dialog, "邮件数")->text(), "共 1 封，未读 1 封");
                           click(dialog, "关闭");
                       }});
    EXPECT_EQ(run("DLL_邮件.dll", "1091", "外部接口_邮件_收件箱", "1017"), 1);
    EXPECT_EQ(body, "明天开会");
    // The refusal is shown once, and the body had been readable all the same.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "没有“邮件收件箱”的权限，请与管理员联系。");
    EXPECT_EQ(single("select is_read from mail where subject='通知'"), "0");
    // Names no plug-in function serves, or no employee, open nothing.
    EXPECT_EQ(run("DLL_邮件.dll", "1091", "外部接口_邮件_没有", "1017"), 0);
    // This function name belongs to the mail plug-in, so the message plug-in does not serve it,
    // although the employee and the rest of the call are valid.
    EXPECT_EQ(run("DLL_短消息.dll", "1088", "外部接口_邮件_收件箱", "1017"), 0);
    EXPECT_EQ(run("DLL_邮件.dll", "1091", "外部接口_邮件_收件箱", ""), 0);
    // The inbox script was still waiting during the three calls above, so an unchanged count shows
    // that none of them opened that window.
    EXPECT_EQ(inbox.steps_run(), 1);
}
