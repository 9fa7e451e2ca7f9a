// DLL_短消息.dll and DLL_邮件.dll: the send dialogs store what the employee wrote, quotes and all.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "../dialog_frame_check.h"
#include "../plugin_functions.h"
#include "modal_dialog_driver.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::ModalDialogDriver;
using service_plugin_tests::plugin_function;

namespace {

using SendShortMessage = orvanta_send_short_message_fn;
using SendMail = orvanta_send_mail_fn;

// Puts both kinds of quote, a percent sign, a backslash, a line break and an SQL comment opener
// with its trailing space into one text, so that a mistake in escaping, formatting or trimming
// shows up as a difference when the row is read back.
const QString tricky_text = QStringLiteral("王经理：O'Brien 说 \"价格\" 可降 5%; \\ 明天\n再谈 ' or 1=1 -- ");

// Each test starts from freshly loaded demo data with its own connection. The two helpers send as
// employee 1001 and take only the recipient as a parameter, which is converted from UTF-8 to the
// GBK the plugins expect.
class SendDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    int32_t send_short_message(const char* recipient) const {
        return plugin_function<SendShortMessage>("DLL_短消息.dll", "外部接口_发送短消息")(
            connection, "1001", "1004", platform::to_gbk(QString::fromUtf8(recipient)).constData(), 1, "", "", 0, "",
            "", "1004");
    }
    int32_t send_mail(const char* recipient) const {
        return plugin_function<SendMail>("DLL_邮件.dll", "外部接口_发送邮件")(
            connection, "1001", "1007", platform::to_gbk(QString::fromUtf8(recipient)).constData());
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

}  // namespace

TEST_F(SendDialogs, ShortMessageIsStoredWithItsTextIntact) {
    const QString before = database.single("select count(*) from short_messages");
    QString addressee;
    // Starts as true so that the check below also fails when no dialog ever appeared; the empty
    // addressee does the same for the name.
    bool enabled_while_empty = true;
    ModalDialogDriver driver([&](QDialog* dialog) {
        expect_framed_and_unclipped(*dialog);
        addressee = dialog->findChild<QLabel*>("收信人")->text();
        auto* send = dialog->findChild<QPushButton*>("发送");
        // Must be read before the text is filled in, since the point is that an empty message
        // cannot be sent.
        enabled_while_empty = send->isEnabled();
        dialog->findChild<QPlainTextEdit*>("消息内容")->setPlainText(tricky_text);
        send->click();
    });
    // The call returns after the callback has clicked 发送, so the captured values and the stored
    // row can be compared from here on.
    EXPECT_EQ(send_short_message("1005"), 1);
    EXPECT_FALSE(enabled_while_empty);
    EXPECT_TRUE(addressee.contains(database.single("select `姓名` from personnel_file where `员工编号`='1005'")));
    EXPECT_EQ(database.single("select count(*) from short_messages"), QString::number(before.toInt() + 1));
    // The trailing 0 is is_read: a new message has to start unread, or the recipient would get no
    // reminder.
    EXPECT_EQ(database.single("select concat(sender, '>', recipient, ':', is_read) from short_messages "
                              "order by id desc limit 1"),
              "1001>1005:0");
    // The highest id is the row just added. Comparing the whole text covers the line break and the
    // trailing space too.
    EXPECT_EQ(database.single("select text from short_messages order by id desc limit 1"), tricky_text);
}

TEST_F(SendDialogs, MailIsStoredWithSubjectAndBodyIntact) {
    ModalDialogDriver driver([&](QDialog* dialog) {
        expect_framed_and_unclipped(*dialog);
        // The subject gets its own quotes, as it is stored in a different column from the body and
        // could fail separately.
        dialog->findChild<QLineEdit*>("主题")->setText(QStringLiteral("O'Neil 的 \"合同\""));
        dialog->findChild<QPlainTextEdit*>("正文")->setPlainText(tricky_text);
        dialog->findChild<QPushButton*>("发送")->click();
    });
    EXPECT_EQ(send_mail("1003"), 1);
    EXPECT_EQ(database.single("select concat(sender, '>', recipient, ':', subject) from mail order by id desc limit 1"),
              QStringLiteral("1001>1003:O'Neil 的 \"合同\""));
    EXPECT_EQ(database.single("select body from mail order by id desc limit 1"), tricky_text);
}

TEST_F(SendDialogs, CancelOrAnUnknownRecipientStoresNothing) {
    const QString messages = database.single("select count(*) from short_messages");
    const QString mails = database.single("select count(*) from mail");
    {
        // Each driver lives in its own block, so it is gone before the next one is set up and
        // drove() speaks only for the calls in that block.
        ModalDialogDriver driver([](QDialog* dialog) {
            // Text is entered before cancelling, so the unchanged counts show that 取消 discards a
            // filled-in message and not merely an empty one.
            dialog->findChild<QPlainTextEdit*>("消息内容")->setPlainText("不发了");
            dialog->findChild<QPushButton*>("取消")->click();
        });
        EXPECT_EQ(send_short_message("1005"), 0);
        EXPECT_TRUE(driver.drove());
    }
    {
        ModalDialogDriver driver([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("主题")->setText("不发了");
            dialog->findChild<QPushButton*>("取消")->click();
        });
        EXPECT_EQ(send_mail("1005"), 0);
        EXPECT_TRUE(driver.drove());
    }
    {
        // Both recipients must be turned down before a dialog opens. The callback only keeps a
        // dialog that appears anyway from blocking the test.
        ModalDialogDriver driver([](QDialog* dialog) { dialog->reject(); });
        EXPECT_EQ(send_short_message("9999"), 0);
        // Were the quote to end the literal, the recipient lookup would match every row and the
        // dialog would open.
        EXPECT_EQ(send_mail("x' or '1'='1"), 0);
        EXPECT_FALSE(driver.drove());
    }
    // Compared with the counts taken at the start, so the number of rows in the demo data does not
    // matter.
    EXPECT_EQ(database.single("select count(*) from short_messages"), messages);
    EXPECT_EQ(database.single("select count(*) from mail"), mails);
}
