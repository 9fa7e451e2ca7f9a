// The built-in 在线用户: who is on line by the presence table and the staff records, and a short
// message or a mail to the chosen colleague through DLL_短消息.dll and DLL_邮件.dll.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "../dialog_frame_check.h"
#include "dialog_script.h"
#include "sprite_test_support.h"

using namespace sprite_tests;
using service_plugin_tests::expect_framed_and_unclipped;

namespace {

// Each test seeds the presence table, sets up scripts for the dialogs it expects and then calls
// run(). The steps of a script act on the dialog's widgets and put what they see in locals
// captured by reference, which the test compares after run() has returned. The second test nests
// its dialogs: a step in the online list clicks the buttons that open the other two windows, and
// the tables are then read to see what was sent.
const char online_users[] = "1132";

class OnlineUsers : public SpriteTest {};

// Joins the first three cells of each row, such as 张伟/1003/销售一部; further columns stay out of the
// comparison. item() gives null for a cell without an item, so the table must fill each column,
// even one dropped here.
QStringList shown_rows(QDialog& dialog) {
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("在线列表"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
        rows << cells.mid(0, 3).join(QLatin1Char('/'));
    }
    return rows;
}

// Matches column 1, the account, and stops at the first hit. A miss is reported as a failure but
// does not end the step, which goes on with the selection as it was.
void select_account(QDialog& dialog, const QString& account) {
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("在线列表"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == account) return table->selectRow(row);
    ADD_FAILURE() << "not listed: " << qPrintable(account);
}

QPushButton* button(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
}

}  // namespace

TEST_F(OnlineUsers, ListsWhoIsOnLineAndRefreshesOnDemand) {
    // 9999 has no staff record and is left out, as in the desktop's online list.
    database.execute(
        "insert into presence (account, since) values ('1003', now() - interval 2 hour), "
        "('1001', now() - interval 3 hour), ('9999', now() - interval 1 hour)");
    QStringList first, second, counts;
    // Starts as true so that a step that never ran fails the last check instead of passing it
    // unnoticed.
    bool may_write_to_himself = true;
    DialogScript script(QStringLiteral("在线用户"), {[&](QDialog& dialog) {
                            expect_framed_and_unclipped(dialog);
                            first = shown_rows(dialog);
                            counts << dialog.findChild<QLabel*>("在线人数")->text();
                            select_account(dialog, "1001");
                            // The row selected is that of 1001, who runs the function. The "or"
                            // means the final EXPECT_FALSE holds only if both buttons are
                            // disabled.
                            may_write_to_himself =
                                button(dialog, "发短消息")->isEnabled() || button(dialog, "写邮件")->isEnabled();
                            // One account comes and one goes, so the count stays at 2 before and
                            // after; it is the second list of rows that proves 刷新 read the table
                            // again.
                            database.execute(
                                "insert into presence (account, since) values "
                                "('1030', now())");
                            database.execute("delete from presence where account='1003'");
                            button(dialog, "刷新")->click();
                            second = shown_rows(dialog);
                            counts << dialog.findChild<QLabel*>("在线人数")->text();
                            button(dialog, "关闭")->click();
                        }});
    EXPECT_EQ(run(online_users, "1001"), 1);
    EXPECT_EQ(script.steps_run(), 1);
    EXPECT_EQ(first, QStringList({"王建国（本人）/1001/总经理办公室", "张伟/1003/销售一部"}));
    EXPECT_EQ(second, QStringList({"王建国（本人）/1001/总经理办公室", "程琳/1030/评估部"}));
    EXPECT_EQ(counts, QStringList({"共 2 人在线", "共 2 人在线"}));
    EXPECT_FALSE(may_write_to_himself);
}

TEST_F(OnlineUsers, WritesToTheChosenColleagueThroughTheMessagePlugins) {
    database.execute("insert into presence (account, since) values ('1001', now()), ('1005', now())");
    QStringList addressees;
    // Both message scripts are in place before the outer one, because their dialogs open while the
    // outer script's step is still running.
    DialogScript short_message(QStringLiteral("发送短消息"), {[&](QDialog& dialog) {
                                   addressees << dialog.findChild<QLabel*>("收信人")->text();
                                   dialog.findChild<QPlainTextEdit*>("消息内容")->setPlainText("在吗？");
                                   button(dialog, "发送")->click();
                               }});
    DialogScript mail(QStringLiteral("发送邮件"), {[&](QDialog& dialog) {
                          addressees << dialog.findChild<QLabel*>("收件人")->text();
                          dialog.findChild<QLineEdit*>("主题")->setText("资料");
                          button(dialog, "发送")->click();
                      }});
    DialogScript script(QStringLiteral("在线用户"), {[&](QDialog& dialog) {
                            select_account(dialog, "1005");
                            button(dialog, "发短消息")->click();
                            button(dialog, "写邮件")->click();
                            button(dialog, "关闭")->click();
                        }});
    EXPECT_EQ(run(online_users, "1001"), 1);
    EXPECT_EQ(addressees, QStringList({"发送给：陈静（1005）", "陈静（1005）"}));
    // The highest id is the row just written, so older messages do not matter, and one joined
    // value covers sender, recipient and text together.
    EXPECT_EQ(database.single(
                  "select concat(sender, '>', recipient, ':', text) from short_messages order by id desc limit 1"),
              "1001>1005:在吗？");
    EXPECT_EQ(database.single("select concat(sender, '>', recipient, ':', subject) from mail order by id desc limit 1"),
              "1001>1005:资料");
}
