// DLL_邮件.dll and DLL_短消息.dll: what the mail folders and the short-message record list for an
// employee, read with the application's credential, whatever the employee number holds.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QStringList>

#include "mail_store.h"
#include "office_test_support.h"
#include "short_message_store.h"
#include "support/test_database.h"

namespace {

// Compares whole lists as single texts: the fixture adds awkward rows to the demo data, the store
// functions read them on the application's connection, and the rows_text overloads flatten the
// result so that content, names, read marks and order are checked in one comparison. Single mails
// and messages are then opened by id for different employees, to show that sender and recipient
// get them and others do not. The added rows are dated relative to now(), and their age decides
// the place they take in the newest-first lists. The tests here change no rows after the setup.
class OfficeLists : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        // Beside the demo's: a mail and a message to numbers with a quote and GBK text, one from an
        // employee the staff records lack, and a mail its recipient deleted.
        database.execute(
            QStringLiteral("insert into mail (sender, recipient, subject, body, sent, recipient_deleted) values "
                           "('9999', 'o''brien', '引号''测试', '', now() - interval 4 day, 0), "
                           "('1003', '张三', '中文编号', '', now() - interval 4 day, 0), "
                           "('1005', '1001', '已删除', '', now() - interval 5 hour, 1)"));
        // Three days old, so in 1003's sent list this message comes after the one to 1001, which
        // the expected text puts first.
        database.execute(
            QStringLiteral("insert into short_messages (sender, recipient, text, sent) values "
                           "('1003', 'o''brien', '它''s 明天', now() - interval 3 day)"));
        connection = database.connect_as_application();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    // The three-argument arg() fills all places in one pass, so a value that itself contains
    // something like %1 is not filled again. The value is pasted between quotes and must not
    // contain one.
    int id_of(const QString& table, const QString& column, const QString& value) const {
        return database.single(QStringLiteral("select id from %1 where %2='%3'").arg(table, column, value)).toInt();
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

// Each mail becomes number/name/subject/read, for example "1023/郑凯/下月招聘计划/0", and mails are joined
// with "|". An empty folder gives an empty text.
QString rows_text(const QList<MailSummary>& mails) {
    QStringList rows;
    for (const MailSummary& mail : mails)
        rows << QStringLiteral("%1/%2/%3/%4").arg(mail.other, mail.other_name, mail.subject).arg(int(mail.read));
    return rows.join(QLatin1Char('|'));
}

// Same layout as for mails, with the message text in the third place.
QString rows_text(const QList<ShortMessageSummary>& messages) {
    QStringList rows;
    for (const ShortMessageSummary& message : messages)
        rows << QStringLiteral("%1/%2/%3/%4")
                    .arg(message.other, message.other_name, message.text)
                    .arg(int(message.read));
    return rows.join(QLatin1Char('|'));
}

// Employee numbers that nobody has. Taken as plain values they match no row. Pasted unescaped into
// a statement, the first would make the condition true for every row, the second would cut off the
// rest, and the backslash of the third would swallow the closing quote. The last is a null string.
const QStringList strangers{QStringLiteral("x' or '1'='1"), QStringLiteral("1001' -- "), QStringLiteral("1001\\"),
                            QString()};

}  // namespace

TEST_F(OfficeLists, MailFoldersListTheEmployeesOwnNewestFirst) {
    struct Case {
        MailFolder folder;
        QString employee;
        QString expected;
    };
    // The other party is the sender in the inbox and the recipient in the sent folder. When the
    // staff records lack that number, the number stands in for the name, hence "9999/9999" and
    // "张三/张三".
    std::vector<Case> cases{
        // The deleted mail leaves the inbox, not the sender's sent mail.
        {MailFolder::inbox, "1001", "1026/唐亮/数据备份完成/1|1023/郑凯/下月招聘计划/0"},
        {MailFolder::sent, "1001", "1003/张伟/季度目标/0"},
        {MailFolder::inbox, "1003", "1001/王建国/季度目标/0"},
        {MailFolder::sent, "1005", "1001/王建国/已删除/0"},
        {MailFolder::inbox, "o'brien", "9999/9999/引号'测试/0"},
        {MailFolder::inbox, "张三", "1003/张伟/中文编号/0"},
        {MailFolder::sent, "1003", "张三/张三/中文编号/0"},
        {MailFolder::inbox, "1020", ""},
    };
    // Both folders are tried, since each compares the employee with a different column.
    for (const QString& stranger : strangers) {
        cases.push_back({MailFolder::inbox, stranger, ""});
        cases.push_back({MailFolder::sent, stranger, ""});
    }
    for (const Case& c : cases) {
        const std::optional<QList<MailSummary>> mails = read_mail_folder(connection, c.folder, c.employee);
        // No value means the read failed, while an employee without mail gets a value holding an
        // empty list, as 1020 does. The check must stop the test, because the next line
        // dereferences the result.
        ASSERT_TRUE(mails) << qPrintable(mail_folder_statement(connection, c.folder, c.employee));
        EXPECT_EQ(rows_text(*mails), c.expected) << qPrintable(c.employee) << " " << int(c.folder);
    }
}

TEST_F(OfficeLists, AMailOpensForItsSenderAndForItsRecipientUntilDeleted) {
    const int received = id_of("mail", "subject", "下月招聘计划");  // 1023 to 1001
    const int deleted = id_of("mail", "subject", "已删除");         // 1005 to 1001, deleted by 1001
    // The same mail may open for one side and not for the other: 1001 deleted the second one and
    // no longer gets it, while its sender 1005 still does. 1005 is neither side of the first mail,
    // and id 0 belongs to no mail.
    const struct {
        const char* employee;
        int id;
        bool opens;
    } cases[] = {
        {"1001", received, true}, {"1023", received, true}, {"1005", received, false},
        {"1001", deleted, false}, {"1005", deleted, true},  {"x' or '1'='1", received, false},
        {"1001", 0, false},
    };
    for (const auto& c : cases) {
        const std::optional<Mail> mail = read_mail(connection, QString::fromUtf8(c.employee), c.id);
        EXPECT_EQ(mail.has_value(), c.opens) << c.employee << " " << c.id;
        if (mail && c.id == received) {
            // Checked for both 1001 and 1023, so recipient and sender see the same content, with
            // the names beside the numbers.
            EXPECT_EQ(QStringList({mail->sender, mail->sender_name, mail->recipient, mail->recipient_name,
                                   mail->subject, mail->body}),
                      QStringList({"1023", "郑凯", "1001", "王建国", "下月招聘计划",
                                   "销售一部、二部各需补充两名置业顾问，详见附表。"}));
            // The recipient's case runs before the sender's, so the second pass also shows that
            // read_mail leaves the mark alone; marking is a separate call.
            EXPECT_FALSE(mail->read);
            EXPECT_EQ(mail->sent.size(), 16) << qPrintable(mail->sent);  // yyyy-MM-dd HH:mm
        }
    }
}

TEST_F(OfficeLists, ShortMessageRecordListsReceivedAndSentNewestFirst) {
    struct Case {
        ShortMessageBox box;
        QString employee;
        QString expected;
    };
    // The direction picks whose number is shown: the message from 1018 to 1005 is listed for 1005
    // under 1018. 1005 has sent nothing, which gives an empty list rather than a failure.
    std::vector<Case> cases{
        {ShortMessageBox::received, "1001",
         "1003/张伟/滨江花园3-1202的买方已同意价格，下午签约。/0|1020/罗红/本月佣金结算表已提交，请审批。/1"},
        {ShortMessageBox::sent, "1001", "1003/张伟/收到，签约前把合同草稿发我看一下。/0"},
        {ShortMessageBox::received, "1005", "1018/高燕/王先生来电，想改到明天上午看房。/0"},
        {ShortMessageBox::sent, "1003",
         "1001/王建国/滨江花园3-1202的买方已同意价格，下午签约。/0|o'brien/o'brien/它's 明天/0"},
        {ShortMessageBox::received, "o'brien", "1003/张伟/它's 明天/0"},
        {ShortMessageBox::sent, "1005", ""},
    };
    for (const QString& stranger : strangers) {
        cases.push_back({ShortMessageBox::received, stranger, ""});
        cases.push_back({ShortMessageBox::sent, stranger, ""});
    }
    for (const Case& c : cases) {
        const std::optional<QList<ShortMessageSummary>> messages = read_short_messages(connection, c.box, c.employee);
        // As with mail, a failed read stops the test here and prints the statement that was used.
        ASSERT_TRUE(messages) << qPrintable(short_message_list_statement(connection, c.box, c.employee));
        EXPECT_EQ(rows_text(*messages), c.expected) << qPrintable(c.employee) << " " << int(c.box);
    }

    // 1005 has received one message, as the list above shows, so the recipient alone identifies
    // the row.
    const int to_1005 = id_of("short_messages", "recipient", "1005");
    // Recipient 1005 and sender 1018 may open it; 1001 is a real employee but on neither side, and
    // the quoted text must not widen the condition.
    EXPECT_TRUE(read_short_message(connection, "1005", to_1005));
    EXPECT_TRUE(read_short_message(connection, "1018", to_1005));
    EXPECT_FALSE(read_short_message(connection, "1001", to_1005));
    EXPECT_FALSE(read_short_message(connection, "x' or '1'='1", to_1005));
}
