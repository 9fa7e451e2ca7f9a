// dll_公告.dll on the demo data: finding notices, publishing and recording readings through the real
// procedures on the application credential, rights, the read statistics, and the windows driven as a
// user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <orvanta_sdk.h>

#include "account_procedures.h"
#include "notice_list_dialog.h"
#include "notice_reading_dialog.h"
#include "notice_statements.h"
#include "notice_store.h"
#include "publish_dialog.h"
#include "read_statistics_dialog.h"
#include "service-plugins/message_box_answerer.h"
#include "support/test_database.h"

using namespace notices;
using service_plugin_tests::MessageBoxAnswerer;

namespace {

// Exercises the notice functions on the demo data, which is loaded before each test, over a
// connection made with the application credential. Publishing and recording a reading take the
// token of an earlier login and answer with an empty text on success, otherwise with the message
// for the user. What they wrote is then checked by SQL through the test database, not through the
// functions under test. The dialog tests use the same connection and find widgets by object name.
// The demo data holds five notices, and the tests expect this title first wherever it is listed.
const QString first_notice = QStringLiteral("关于调整二手房交易流程的通知");  // read by 1001 only

class NoticesModule : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        application = database.connect_as_application();
        ASSERT_GT(application, 0);
    }
    // Runs even when the assertion in SetUp failed, so a connection that was never opened has to
    // be skipped here.
    void TearDown() override {
        if (application > 0) orv_mysql_close(application);
    }

    // Builds the password as "demo" plus the account, so 1003 logs in with demo1003. A refused
    // login marks the test as failed but still returns, and the checks that use the token then
    // fail as well.
    QByteArray log_in(const QString& account) const {
        const accounts::LoginAnswer login =
            accounts::log_in(application, account, QStringLiteral("demo") + account, QStringLiteral("10.0.0.7"));
        EXPECT_EQ(login.outcome, accounts::LoginOutcome::accepted) << qPrintable(account);
        return login.token;
    }

    // A title without a row gives 0, which the publish dialog test reads as "not published".
    int notice_id(const QString& title) const {
        return database.single(QStringLiteral("select id from notices where title = '%1'").arg(title)).toInt();
    }

    // Counts the employee's readings over all notices, not just one. The result is the database's
    // text, so it is compared with "1" rather than 1.
    QString reads_of(const QString& employee) const {
        return database.single(QStringLiteral("select count(*) from notice_reads where employee = '%1'").arg(employee));
    }

    test_support::TestDatabase database;
    int32_t application = 0;
};

TEST_F(NoticesModule, TheListFindsTitlesAndShowsTheEmployeesReadings) {
    // The titles carry a quote and a percent sign, characters with a meaning of their own in SQL
    // strings and LIKE patterns. The dates put both rows weeks back and in a known order.
    database.execute(
        QStringLiteral("insert into notices (title, body, author, published) values "
                       "('O''Reilly 来访', 'x', '1002', NOW() - INTERVAL 20 DAY), "
                       "('车位五折50%', 'x', '1002', NOW() - INTERVAL 21 DAY)"));
    // The special characters have to be matched literally. As a wildcard "%" would find all seven
    // notices instead of one, and a quote that ended the string would let the "or" match
    // everything. In the last case the odd text is the employee: the titles are still found, but
    // no reading belongs to it.
    const struct {
        const char* title;
        const char* employee;
        QStringList titles;  // newest first
        QStringList read;    // of those, the ones the employee has read
    } cases[] = {
        {"通知", "1003", {first_notice, QStringLiteral("消防安全检查通知")}, {QStringLiteral("消防安全检查通知")}},
        {"通知",
         "1001",
         {first_notice, QStringLiteral("消防安全检查通知")},
         {first_notice, QStringLiteral("消防安全检查通知")}},
        {"O'Reilly", "1003", {QStringLiteral("O'Reilly 来访")}, {}},
        {"%", "1003", {QStringLiteral("车位五折50%")}, {}},
        {"' or '1'='1", "1003", {}, {}},
        {"通知", "1003' or '1'='1", {first_notice, QStringLiteral("消防安全检查通知")}, {}},
    };
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        const QString employee = QString::fromUtf8(c.employee);
        const std::optional<std::vector<NoticeRow>> found = list_notices(application, title, employee);
        // Built a second time from the same arguments and the connection's own quoting, just to
        // show the statement when a check fails.
        const QString sql = list_statement(title, employee, platform::mysql::connection_quote(application));
        ASSERT_TRUE(found.has_value()) << qPrintable(sql);
        QStringList titles;
        QStringList read;
        for (const NoticeRow& notice : *found) {
            titles << notice.title;
            // An empty reading time means that this employee has not read the notice.
            if (!notice.my_read_at.isEmpty()) read << notice.title;
        }
        EXPECT_EQ(titles, c.titles) << qPrintable(sql);
        EXPECT_EQ(read, c.read) << qPrintable(sql);
    }
    // An empty title does not filter: the five demo notices and the two added above make seven.
    EXPECT_EQ(list_notices(application, QString(), QStringLiteral("1003"))->size(), 7u);
}

TEST_F(NoticesModule, PublishingAndReadingGoThroughTheProcedures) {
    const QByteArray token = log_in(QStringLiteral("1003"));
    EXPECT_EQ(publish_notice(application, token, QStringLiteral("周末团建"), QStringLiteral("周六上午九点出发。")),
              QString());
    // The author is not an argument of publish_notice, so 1003 in the row shows that it was taken
    // from the token. The final 1 says that the publishing time is less than two minutes old by
    // the database's clock.
    EXPECT_EQ(
        database.single(QStringLiteral("select concat_ws('|', author, body, timestampdiff(minute, published, now()) "
                                       "< 2) from notices where title = '周末团建'")),
        QStringLiteral("1003|周六上午九点出发。|1"));
    // A title of blanks counts as missing.
    EXPECT_EQ(publish_notice(application, token, QStringLiteral("  "), QStringLiteral("x")),
              QStringLiteral("请填写公告标题。"));
    EXPECT_EQ(publish_notice(application, token, QStringLiteral("无正文"), QString()),
              QStringLiteral("请填写公告正文。"));
    // Five demo notices and the one published above: the two refused calls left no row behind.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from notices")), QStringLiteral("6"));

    // A reading is recorded once, at its first time.
    const int id = notice_id(first_notice);
    EXPECT_EQ(record_reading(application, token, id), QString());
    // Moves the first reading far into the past. Without this, two calls within the same second
    // would leave the same time whether or not the second one overwrote it.
    database.execute(QStringLiteral("update notice_reads set read_at = '2020-01-02 03:04:05' where employee = '1003' "
                                    "and notice_id = %1")
                         .arg(id));
    EXPECT_EQ(record_reading(application, token, id), QString());
    // group_concat would join a second row with a comma, so this one comparison proves both that
    // there is a single row and that its time was kept.
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(read_at) from notice_reads where employee = '1003' "
                                             "and notice_id = %1")
                                  .arg(id)),
              QStringLiteral("2020-01-02 03:04:05"));
    EXPECT_EQ(record_reading(application, token, 999999), QStringLiteral("该公告已不存在。"));
}

TEST_F(NoticesModule, RightsDecideWhoPublishesAndWhoRecordsReadings) {
    // 1020 keeps only 公告查询 of the notices folder: reading yes, publishing no; 1021 has nothing of it.
    database.execute(QStringLiteral("delete from menu_rights where account = '1020' and menu_id = 10"));
    database.execute(QStringLiteral("insert into menu_rights (account, menu_id) values ('1020', 212)"));
    // 1021 becomes an account that can log in but gets no menu rights. It borrows the hash of 1020
    // and therefore also that account's password.
    database.execute(QStringLiteral("insert into gly (`管理员`) values ('1021')"));
    database.execute(
        QStringLiteral("insert into password_hashes (account, hash) select '1021', hash from "
                       "password_hashes where account = '1020'"));
    const QByteArray reader = log_in(QStringLiteral("1020"));
    const int id = notice_id(first_notice);
    EXPECT_EQ(publish_notice(application, reader, QStringLiteral("标题"), QStringLiteral("正文")),
              QStringLiteral("没有“发布公告”的权限，请与管理员联系。"));
    EXPECT_EQ(record_reading(application, reader, id), QString());
    EXPECT_EQ(reads_of(QStringLiteral("1020")), QStringLiteral("1"));

    // Calls the login directly because log_in() would try demo1021, while the copied hash belongs
    // to demo1020.
    const accounts::LoginAnswer outsider =
        accounts::log_in(application, QStringLiteral("1021"), QStringLiteral("demo1020"), QStringLiteral("10.0.0.8"));
    // The login has to succeed first, so that the refusal below comes from the rights and not from
    // a bad token.
    ASSERT_EQ(outsider.outcome, accounts::LoginOutcome::accepted);
    EXPECT_EQ(record_reading(application, outsider.token, id), QStringLiteral("没有“公告”的权限，请与管理员联系。"));
    EXPECT_EQ(reads_of(QStringLiteral("1021")), QStringLiteral("0"));
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from notices")), QStringLiteral("5"));
}

TEST_F(NoticesModule, StatisticsCountTheStaffWhoReadEachNotice) {
    const int staff = database.single(QStringLiteral("select count(*) from personnel_file")).toInt();
    const int id = notice_id(first_notice);
    // A reading by someone no longer in the personnel file does not count.
    database.execute(
        QStringLiteral("insert into notice_reads (notice_id, employee, read_at) values (%1, '9999', now()), "
                       "(%1, '1020', now() - interval 1 hour)")
            .arg(id));
    // Expected for the first notice: 1001 from the demo data and 1020 from the insert make two
    // readers, while 9999 is dropped.
    const std::optional<std::vector<NoticeStatistics>> statistics = read_statistics(application);
    ASSERT_TRUE(statistics.has_value());
    ASSERT_EQ(statistics->size(), 5u);
    EXPECT_EQ(statistics->front().title, first_notice);
    EXPECT_EQ(statistics->front().readers, 2);
    EXPECT_EQ(statistics->front().staff, staff);
    EXPECT_EQ(statistics->back().readers, 2);  // 1001 and 1003
    const std::optional<std::vector<Reader>> readers = read_readers(application, id);
    ASSERT_TRUE(readers.has_value());
    // The list holds the whole staff, not just the readers; those who have not read follow with an
    // empty time.
    ASSERT_EQ(int(readers->size()), staff);
    // Readers first, in the order they read.
    EXPECT_EQ(readers->at(0).name, QStringLiteral("王建国"));  // 1001, an hour after publishing
    EXPECT_EQ(readers->at(1).name, QStringLiteral("罗红"));
    EXPECT_TRUE(readers->at(2).read_at.isEmpty());
    EXPECT_EQ(read_share_text(2, 40), QStringLiteral("2/40（5%）"));
    // With no staff the share is 0%; the division by zero must not happen.
    EXPECT_EQ(read_share_text(0, 0), QStringLiteral("0/0（0%）"));

    ReadStatisticsDialog dialog({application, QStringLiteral("1001"), QByteArray()});
    auto* notices = dialog.findChild<QTableWidget*>(QStringLiteral("公告统计"));
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->item(0, 2)->text(), read_share_text(2, staff));
    // Selecting a notice fills the two lists below it. Their count labels split the staff, so with
    // 40 people they would say 2 and 38.
    notices->selectRow(0);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("已读人员_条数"))->text(), QStringLiteral("共 2 条"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("未读人员_条数"))->text(),
              QStringLiteral("共 %1 条").arg(staff - 2));
}

TEST_F(NoticesModule, ThePublishDialogNamesAMissingFieldThenPublishes) {
    // Has to exist before the click, because a message box blocks the click until it is answered.
    // It also keeps the texts it has seen.
    MessageBoxAnswerer answerer;
    PublishDialog dialog({application, QStringLiteral("1003"), log_in(QStringLiteral("1003"))});
    dialog.findChild<QLineEdit*>(QStringLiteral("标题"))->setText(QStringLiteral("新盘开售"));
    dialog.findChild<QPushButton*>(QStringLiteral("发布"))->click();
    ASSERT_EQ(answerer.seen().size(), 1u);
    // This wording differs from the procedure's own "请填写公告正文。", so the dialog stopped the attempt
    // before publishing.
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("请填写“正文”。"));
    EXPECT_EQ(notice_id(QStringLiteral("新盘开售")), 0);
    // The dialog is still open with its title kept, so filling in the body is enough for the
    // second attempt.
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("正文"))->setPlainText(QStringLiteral("本周六开盘。"));
    dialog.findChild<QPushButton*>(QStringLiteral("发布"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_GT(notice_id(QStringLiteral("新盘开售")), 0);
}

TEST_F(NoticesModule, ReadingFromTheListRecordsTheReadingAndMarksItRead) {
    NoticeListDialog dialog({application, QStringLiteral("1020"), log_in(QStringLiteral("1020"))});
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("公告列表"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("公告列表_条数"))->text(), QStringLiteral("共 5 条"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("未读"));
    QString shown;
    // The click on "阅读" does not return while the reading dialog is open. The timer keeps firing
    // inside that dialog's event loop, where it can inspect the dialog and close it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* reading = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up yet at this tick; the next one, 10 ms later, looks again.
        if (reading == nullptr || reading->objectName() != QStringLiteral("公告")) return;
        shown = reading->findChild<QLabel*>(QStringLiteral("标题"))->text();
        EXPECT_EQ(reading->findChild<QLabel*>(QStringLiteral("已读记录")), nullptr);  // recorded
        reading->reject();
    });
    closer.start(10);
    table->selectRow(0);
    dialog.findChild<QPushButton*>(QStringLiteral("阅读"))->click();
    EXPECT_EQ(shown, first_notice);
    EXPECT_EQ(reads_of(QStringLiteral("1020")), QStringLiteral("1"));
    // The open list shows the new state without being loaded again by the test.
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("已读"));
}

}  // namespace
