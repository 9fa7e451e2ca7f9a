// Marking mail and short messages read and deleting received mail: the database does it only for the
// employee the login session names, on his own received rows, and only with the right of the menu
// function that does it.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include "mail_store.h"
#include "office_test_support.h"
#include "platform/mysql/mysql_client.h"
#include "short_message_store.h"
#include "support/test_database.h"

namespace {

// Puts each change through the application's connection and then reads the touched row back
// through the separate test-database handle, so both the answer and its effect are checked. The
// fixture prepares the rows and rights before it connects, and the test logs three employees in
// for their session tokens. One table of cases then runs top to bottom on the same rows, without a
// reset between them, so a case may depend on what an earlier one left behind. Refusals are
// compared as the full text that the change functions return, where an empty text means the change
// was done.
class OfficeChanges : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        // 1017 keeps his account but loses the folder 消息与邮件 (8), and with it both functions.
        database.execute("delete from menu_rights where account='1017' and menu_id=8");
        // 1017 gets a mail and a message that are really addressed to him. His refusals below can
        // then come from the missing right alone, not from the check of the recipient.
        database.execute("insert into mail (sender, recipient, subject, body) values ('1003', '1017', '给1017', '')");
        database.execute("insert into short_messages (sender, recipient, text) values ('1003', '1017', '给1017')");
        connection = database.connect_as_application();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    QByteArray log_in(const QString& account) const { return office_tests::log_in(connection, account); }
    // The subject is pasted between quotes as it stands, so it must hold no quote itself and
    // should be unique in the table. Without a match the id becomes 0.
    int mail_id(const QString& subject) const {
        return database.single("select id from mail where subject='" + subject + "'").toInt();
    }
    int message_id(const QString& text) const {
        return database.single("select id from short_messages where text='" + text + "'").toInt();
    }
    // Joins the two flags, so "1/0" is read but kept and "1/1" is read and deleted by the
    // recipient. A row that does not exist gives an empty text, which the cases with id 99999
    // expect.
    QString mail_state(int id) const {
        return database.single(
            QStringLiteral("select concat(is_read, '/', recipient_deleted) from mail where id=%1").arg(id));
    }
    QString message_state(int id) const {
        return database.single(QStringLiteral("select is_read from short_messages where id=%1").arg(id));
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

enum class Change { mark_mail, delete_mail, mark_message };

// Gives the three store functions one signature, so that a case can name its change as data. The
// result is the refusal text, empty on success.
QString change(Change which, int32_t connection, const QByteArray& token, int id) {
    switch (which) {
    case Change::mark_mail:
        return mark_mail_read(connection, token, id);
    case Change::delete_mail:
        return delete_received_mail(connection, token, id);
    case Change::mark_message:
        return mark_short_message_read(connection, token, id);
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return {};
}

}  // namespace

TEST_F(OfficeChanges, OnlyTheRecipientChangesHisOwnRowsAndNeedsTheRight) {
    const QByteArray manager = log_in("1003");        // sales manager, granted 消息与邮件
    const QByteArray administrator = log_in("1001");  // may run everything, still not read others' mail
    const QByteArray without_right = log_in("1017");
    const int to_1003 = mail_id("季度目标");      // 1001 to 1003
    const int to_1001 = mail_id("下月招聘计划");  // 1023 to 1001
    const int to_1017 = mail_id("给1017");
    const int message_to_1001 = message_id("滨江花园3-1202的买方已同意价格，下午签约。");
    const int message_to_1003 = message_id("收到，签约前把合同草稿发我看一下。");
    const int message_to_1017 = message_id("给1017");
    const QString no_mail_right = QStringLiteral("没有“邮件收件箱”的权限，请与管理员联系。");
    struct Case {
        const char* what;
        Change which;
        QByteArray token;
        int id;
        QString refusal;  // "" when done
        QString state;    // of the row afterwards
    };
    // Order matters for the mail to 1003. The administrator is refused while it is still "0/0",
    // then 1003 marks it ("1/0"), deletes it ("1/1"), and a further mark is answered as if the
    // mail did not exist, leaving "1/1".
    const Case cases[] = {
        {"someone else's mail", Change::mark_mail, manager, to_1001, "这封邮件不是发给您的，不能标为已读。", "0/0"},
        {"administrator, someone else's mail", Change::mark_mail, administrator, to_1003,
         "这封邮件不是发给您的，不能标为已读。", "0/0"},
        {"someone else's mail deleted", Change::delete_mail, manager, to_1001, "这封邮件不是发给您的，不能删除。",
         "0/0"},
        {"own mail", Change::mark_mail, manager, to_1003, "", "1/0"},
        {"own mail deleted", Change::delete_mail, manager, to_1003, "", "1/1"},
        {"deleted mail", Change::mark_mail, manager, to_1003, "该邮件不存在或已被删除。", "1/1"},
        {"no such mail", Change::delete_mail, manager, 99999, "该邮件不存在或已被删除。", ""},
        {"without the right", Change::mark_mail, without_right, to_1017, no_mail_right, "0/0"},
        {"without the right, delete", Change::delete_mail, without_right, to_1017, no_mail_right, "0/0"},
        {"no session", Change::mark_mail, QByteArray(64, 'a'), to_1001, "会话无效或已过期，请重新登录。", "0/0"},
        {"someone else's message", Change::mark_message, manager, message_to_1001,
         "这条短消息不是发给您的，不能标为已读。", "0"},
        {"own message", Change::mark_message, manager, message_to_1003, "", "1"},
        {"own message, administrator", Change::mark_message, administrator, message_to_1001, "", "1"},
        {"no such message", Change::mark_message, manager, 99999, "该短消息不存在。", ""},
        {"message without the right", Change::mark_message, without_right, message_to_1017,
         "没有“短消息记录”的权限，请与管理员联系。", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(change(c.which, connection, c.token, c.id), c.refusal) << c.what;
        // Mail and messages are numbered in separate tables, so the kind of change decides which
        // table the id is looked up in.
        const QString state = c.which == Change::mark_message ? message_state(c.id) : mail_state(c.id);
        EXPECT_EQ(state, c.state) << c.what;
    }
    // The application itself may not change mail rows.
    EXPECT_FALSE(platform::mysql::execute(connection, QStringLiteral("update mail set is_read=1")));
    // Both statements go over the application's connection, unlike the fixture's own inserts,
    // which use the test database's handle.
    EXPECT_FALSE(platform::mysql::execute(connection, QStringLiteral("delete from mail")));
}
