#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QRegularExpression>

#include "platform/text/gbk.h"
#include "plugin_functions.h"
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
        connection = database.connect();
        ASSERT_GT(connection, 0);
        database.execute(
            QStringLiteral("insert into message_texts (code, kind, text) values "
                           "('a', 'information', 'O''Brien'), ('b', 'question', '确认吗')"));
    }
    void TearDown() override { orv_mysql_close(connection); }

    // A connection the server has dropped, without reconnecting.
    int32_t dead_connection() const {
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
    auto* multi_row = plugin_function<Statement>(dll, "外部接口_多项查询");
    const int32_t rows = multi_row(connection, "select code from message_texts order by code");
    ASSERT_GT(rows, 0);
    EXPECT_EQ(orv_mysql_row_count(rows), 2);
    const char* code = nullptr;
    ASSERT_EQ(orv_mysql_read_text(rows, "code", &code), 1);
    EXPECT_STREQ(code, "a");
    EXPECT_EQ(orv_mysql_free(rows), 1);

    EXPECT_EQ(multi_row(connection, "select * from no_such_table"), 0);
    EXPECT_EQ(multi_row(connection, "delete from message_texts where code='none'"), 0);
    EXPECT_EQ(multi_row(0, "select 1"), 0);
}

TEST_F(CommonInterfaceQueries, StatementAndExistsAnswerOneOrZero) {
    auto* execute = plugin_function<Statement>(dll, "外部接口_执行语句");
    auto* exists = plugin_function<Statement>(dll, "外部接口_记录是否存在");
    EXPECT_EQ(execute(connection, "insert into message_texts (code, text) values ('c', 'x')"), 1);
    EXPECT_EQ(database.single("select count(*) from message_texts"), "3");
    EXPECT_EQ(execute(connection, "insert into no_such_table values (1)"), 0);
    EXPECT_EQ(execute(0, "select 1"), 0);

    EXPECT_EQ(exists(connection, "select 1 from message_texts where code='c'"), 1);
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

    EXPECT_STREQ(product_title(connection), "");
    database.execute(QStringLiteral("insert into xtsz (`主标题`) values ('宏远地产办公系统'), ('第二行')"));
    EXPECT_EQ(platform::from_gbk(product_title(connection)), QStringLiteral("宏远地产办公系统"));
    EXPECT_STREQ(product_title(0), "");
}

TEST_F(CommonInterfaceQueries, AdminRightsNeedTheAccountInGly) {
    auto* admin_rights = plugin_function<Statement>(dll, "外部接口_生成管理员权限");
    database.execute(QStringLiteral("insert into gly (`管理员`) values ('E001'), ('O''Neil'), ('张三')"));
    struct Case {
        QString employee;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"E001", 1}, {"O'Neil", 1}, {"张三", 1}, {"E404", 0}, {"", 0}, {"x' or '1'='1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admin_rights(connection, platform::to_gbk(c.employee).constData()), c.expected)
            << qPrintable(c.employee);
    EXPECT_EQ(admin_rights(0, "E001"), 0);
}
