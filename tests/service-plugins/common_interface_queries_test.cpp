/*
 * Calls the exports of the common interface plug-in on a real test database and checks the answers
 * it gives for rows, empty results and failures. Arguments and texts cross as GBK, and failure is
 * told by value: "{wrong}" or an empty string for texts, 0 for integers. The later tests also
 * count the statements sent on a connection, because the server time and the employee names are
 * answered from memory while a run of equal lookups lasts. In those tests the order of the calls
 * is part of what is checked.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QRegularExpression>

#include "platform/text/gbk.h"
#include "plugin_functions.h"
#include "support/statements_sent.h"
#include "support/test_database.h"

using service_plugin_tests::plugin_function;

namespace {

const char dll[] = "dll_公共接口.dll";

using SingleValue = const char*(int32_t, const char*, const char*);
using Statement = int32_t(int32_t, const char*);
using ConnectionText = const char*(int32_t);

class CommonInterfaceQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // The plug-in works on this connection, while the test prepares its rows through the
        // database object.
        connection = database.connect();
        ASSERT_GT(connection, 0);
        // Two rows are the starting point of the counts below; the doubled quote stores O'Brien.
        database.execute(
            QStringLiteral("insert into message_texts (code, kind, text) values "
                           "('a', 'information', 'O''Brien'), ('b', 'question', '确认吗')"));
    }
    void TearDown() override { orv_mysql_close(connection); }

    // A connection the server has dropped, without reconnecting.
    int32_t dead_connection() const {
        // The connection has to tell its own id while it still lives; the kill is then sent
        // through the database object. The caller closes the returned handle.
        const int32_t doomed = database.connect();
        EXPECT_EQ(orv_mysql_execute(doomed, "select connection_id() as id"), 1);
        const int32_t rows = orv_mysql_take_result(doomed);
        int32_t id = 0;
        EXPECT_EQ(orv_mysql_read_int(rows, "id", &id), 1);
        orv_mysql_free(rows);
        database.execute(QStringLiteral("kill %1").arg(id));
        return doomed;
    }

    QString single_value(int32_t on, const QString& sql, const QString& column) const {
        // The GBK temporaries live until the call has returned, and from_gbk turns the answer into
        // a QString of its own, so later calls cannot change it.
        return platform::from_gbk(plugin_function<SingleValue>(dll, "外部接口_单项查询")(
            on, platform::to_gbk(sql).constData(), platform::to_gbk(column).constData()));
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

}  // namespace

TEST_F(CommonInterfaceQueries, SingleValueReadsTheFirstRowOrAnswersWrong) {
    const int32_t dead = dead_connection();
    struct Case {
        int32_t on;
        QString sql;
        QString column;
        QString expected;
    };
    // A NULL value reads as an empty text, which keeps it apart from "{wrong}". The latter covers
    // a failed statement, no row, a column the result lacks (kind exists in the table but is not
    // selected), a statement without a result set, and a zero or dropped connection.
    const std::vector<Case> cases = {
        {connection, "select code, text from message_texts order by code", "text", "O'Brien"},
        {connection, "select text as `内容` from message_texts where code='b'", "内容", "确认吗"},
        {connection, "select null as v", "v", ""},
        {connection, "select * from no_such_table", "text", "{wrong}"},
        {connection, "select text from message_texts where code='none'", "text", "{wrong}"},
        {connection, "select text from message_texts", "kind", "{wrong}"},
        {connection, "update message_texts set kind='information' where code='b'", "text", "{wrong}"},
        {0, "select 1 as v", "v", "{wrong}"},
        {dead, "select 1 as v", "v", "{wrong}"},
    };
    for (const Case& c : cases) EXPECT_EQ(single_value(c.on, c.sql, c.column), c.expected) << qPrintable(c.sql);
    orv_mysql_close(dead);
}

TEST_F(CommonInterfaceQueries, MultiRowAnswersARecordsetOnItsFirstRow) {
    // Same signature as the statement exports, but the integer answered is a recordset handle,
    // which the caller has to free.
    auto* multi_row = plugin_function<Statement>(dll, "外部接口_多项查询");
    const int32_t rows = multi_row(connection, "select code from message_texts order by code");
    ASSERT_GT(rows, 0);
    EXPECT_EQ(orv_mysql_row_count(rows), 2);
    const char* code = nullptr;
    // No move is needed before reading: the recordset already stands on its first row.
    ASSERT_EQ(orv_mysql_read_text(rows, "code", &code), 1);
    EXPECT_STREQ(code, "a");
    EXPECT_EQ(orv_mysql_free(rows), 1);

    EXPECT_EQ(multi_row(connection, "select * from no_such_table"), 0);
    // The delete succeeds but yields no result set, so there is no handle to answer.
    EXPECT_EQ(multi_row(connection, "delete from message_texts where code='none'"), 0);
    EXPECT_EQ(multi_row(0, "select 1"), 0);
}

TEST_F(CommonInterfaceQueries, StatementAndExistsAnswerOneOrZero) {
    auto* execute = plugin_function<Statement>(dll, "外部接口_执行语句");
    auto* exists = plugin_function<Statement>(dll, "外部接口_记录是否存在");
    EXPECT_EQ(execute(connection, "insert into message_texts (code, text) values ('c', 'x')"), 1);
    // The two rows of SetUp and the one just inserted.
    EXPECT_EQ(database.single("select count(*) from message_texts"), "3");
    EXPECT_EQ(execute(connection, "insert into no_such_table values (1)"), 0);
    EXPECT_EQ(execute(0, "select 1"), 0);

    EXPECT_EQ(exists(connection, "select 1 from message_texts where code='c'"), 1);
    // No matching row and a failed query give the same 0; the caller cannot tell them apart.
    EXPECT_EQ(exists(connection, "select 1 from message_texts where code='none'"), 0);
    EXPECT_EQ(exists(connection, "select 1 from no_such_table"), 0);
    EXPECT_EQ(exists(0, "select 1"), 0);
}

TEST_F(CommonInterfaceQueries, ServerTimeAndProductTitle) {
    auto* server_time = plugin_function<ConnectionText>(dll, "外部接口_取服务器时间");
    auto* product_title = plugin_function<ConnectionText>(dll, "外部接口_取主标题");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(QString::fromLatin1(server_time(connection)))
                    .hasMatch())
        << server_time(connection);
    EXPECT_STREQ(server_time(0), "{wrong}");

    // The table xtsz has no row yet. The title answers an empty text here and on a bad connection,
    // not "{wrong}" as the time does.
    EXPECT_STREQ(product_title(connection), "");
    // With two rows present, the first one gives the title.
    database.execute(QStringLiteral("insert into xtsz (`主标题`) values ('宏远地产办公系统'), ('第二行')"));
    EXPECT_EQ(platform::from_gbk(product_title(connection)), QStringLiteral("宏远地产办公系统"));
    EXPECT_STREQ(product_title(0), "");
}

TEST_F(CommonInterfaceQueries, ServerTimeCallsInARowShareOneReading) {
    auto* server_time = plugin_function<ConnectionText>(dll, "外部接口_取服务器时间");
    // Counts what is sent on this connection only; take() answers the count since the previous
    // take() and starts again from zero.
    test_support::StatementsSent sent(connection);
    // The year, the month and the day of one date come from one reading.
    const QByteArray first = server_time(connection);
    EXPECT_EQ(QByteArray(server_time(connection)), first);
    EXPECT_EQ(QByteArray(server_time(connection)), first);
    EXPECT_EQ(sent.take(), 1);
    // Any other query in between, or another connection, reads the time again.
    single_value(connection, QStringLiteral("select 1 as v"), QStringLiteral("v"));
    server_time(connection);
    // One statement for the query and one for the time read again after it.
    EXPECT_EQ(sent.take(), 2);
    const int32_t other = database.connect();
    EXPECT_NE(QByteArray(server_time(other)), QByteArray("{wrong}"));
    server_time(connection);
    // The other connection's reading replaced the remembered one, so this connection sends a
    // statement again. The one sent on the other connection is not counted.
    EXPECT_EQ(sent.take(), 1);
    orv_mysql_close(other);
}

TEST_F(CommonInterfaceQueries, AdminRightsNeedTheAccountInGly) {
    // The text argument is an employee's account here, not a statement.
    auto* admin_rights = plugin_function<Statement>(dll, "外部接口_生成管理员权限");
    database.execute(QStringLiteral("insert into gly (`管理员`) values ('E001'), ('O''Neil'), ('张三')"));
    struct Case {
        QString employee;
        int32_t expected;
    };
    // The account is compared as a whole, quotes included: O'Neil is found, while the last text
    // names no account and must not act as a condition that is true for each row.
    const std::vector<Case> cases = {
        {"E001", 1}, {"O'Neil", 1}, {"张三", 1}, {"E404", 0}, {"", 0}, {"x' or '1'='1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admin_rights(connection, platform::to_gbk(c.employee).constData()), c.expected)
            << qPrintable(c.employee);
    EXPECT_EQ(admin_rights(0, "E001"), 0);
}

// The Shell's name lookup, "select * from personnel_file where `员工编号`='<number>'" for `姓名`, is
// answered from the plug-in's copy of the names: as the database would answer it, one statement a run.
TEST_F(CommonInterfaceQueries, NameLookupsOfARunCostOneStatementAndAnswerAsTheDatabaseWould) {
    // After the C++ and the SQL escapes the stored numbers are x'y and b\c.
    database.execute(
        QStringLiteral("insert into personnel_file (`员工编号`, `姓名`, `性别`) values ('1001', '王建国', '男'), "
                       "('x''y', '带引号', '女'), ('b\\\\c', '反斜杠', '男'), ('AB1', '大写', '女')"));
    // Takes the body as it stands between the quotes, so the caller writes the SQL escapes. An
    // unescaped quote ends the literal and makes it a different query.
    const auto lookup = [](const QString& literal_body) {
        return QStringLiteral("select * from personnel_file where `员工编号`='") + literal_body + QLatin1Char('\'');
    };
    test_support::StatementsSent sent(connection);
    struct Case {
        QString sql;
        QString column;
        QString expected;
        int64_t statements;  // sent by this call, in the order of the table
    };
    // The rows depend on each other: the first loads the names, and the next six cost nothing,
    // even for a number that does not exist. A different column or other letter case in the
    // statement's keywords is enough to send the query to the database.
    const std::vector<Case> cases = {
        {lookup("1001"), "姓名", "王建国", 1},  // the names are loaded
        {lookup("x\\'y"), "姓名", "带引号", 0},
        {lookup("b\\\\c"), "姓名", "反斜杠", 0},
        {lookup("ab1"), "姓名", "大写", 0},       // letters compare in either case, as the column's collation does
        {lookup("1001  "), "姓名", "王建国", 0},  // and trailing spaces do not count
        {lookup("9999"), "姓名", "{wrong}", 0},
        {lookup("1001\\' or \\'1\\'=\\'1"), "姓名", "{wrong}", 0},
        // Anything else goes to the database as it is, and ends the run.
        {lookup("9999' or `员工编号`='1001"), "姓名", "王建国", 1},
        {lookup("1001"), "性别", "男", 1},
        {"SELECT * FROM personnel_file WHERE `员工编号`='AB1'", "姓名", "大写", 1},
        {lookup("1001"), "姓名", "王建国", 1},  // a new run: the counter is read
        {lookup("AB1"), "姓名", "大写", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(single_value(connection, c.sql, c.column), c.expected) << qPrintable(c.sql);
        EXPECT_EQ(sent.take(), c.statements) << qPrintable(c.sql);
    }

    // Changed behind the plug-in's back, through the database object, so the current run does not
    // notice.
    database.execute(QStringLiteral("update personnel_file set `姓名`='王新名' where `员工编号`='1001'"));
    EXPECT_EQ(single_value(connection, lookup("1001"), "姓名"), "王建国");  // the run goes on from memory
    // Any other call on the connection ends the run; restart() then drops the statements counted
    // so far.
    plugin_function<ConnectionText>(dll, "外部接口_取服务器时间")(connection);
    sent.restart();
    EXPECT_EQ(single_value(connection, lookup("1001"), "姓名"), "王新名");
    // One statement to find that the names have changed and one to load them again; unchanged
    // names cost only the first.
    EXPECT_EQ(sent.take(), 2);
}
