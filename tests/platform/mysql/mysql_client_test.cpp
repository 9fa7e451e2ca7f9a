// The QString wrappers over the MySQL facility, with its row reader and escaped literals.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "support/test_database.h"

namespace mysql = platform::mysql;
using test_support::TestDatabase;

// Sends a Chinese name through the QString layer as an escaped literal, reads it back with a
// RowReader by column name, and then checks how a missing column and a failing statement are
// reported. The statement must succeed before take_result hands its recordset to the reader.
TEST(MysqlClient, WritesAndReadsChineseTextThroughEscapedLiterals) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);

    // Combines a quote, a backslash and 誠, whose second GBK byte is also the backslash byte.
    const QString name = QStringLiteral("誠'信\\置业");
    ASSERT_TRUE(
        mysql::execute(connection, QStringLiteral("insert into personnel_file (`员工编号`,`姓名`) values ('1002',%1)")
                                       .arg(mysql::string_literal(connection, name))))
        << mysql::error(connection).toStdString();
    // 2147483648 is one more than an int32_t can hold, so reading it back exactly needs the 64-bit
    // overload.
    ASSERT_TRUE(mysql::execute(connection, QStringLiteral("select *, 2147483648 as big from personnel_file")));
    const mysql::RowReader result(mysql::take_result(connection));
    ASSERT_TRUE(result.valid());

    QString text;
    int32_t number = 0;
    int64_t big = 0;
    ASSERT_TRUE(result.read(QStringLiteral("姓名"), text));
    EXPECT_EQ(text, name);
    ASSERT_TRUE(result.read(QStringLiteral("员工编号"), number));
    EXPECT_EQ(number, 1002);
    ASSERT_TRUE(result.read(QStringLiteral("big"), big));
    EXPECT_EQ(big, 2147483648LL);
    EXPECT_FALSE(result.read(QStringLiteral("职务名称"), text));
    EXPECT_EQ(text, name);

    EXPECT_FALSE(mysql::execute(connection, QStringLiteral("select `不存在` from personnel_file")));
    EXPECT_TRUE(mysql::error(connection).contains(QStringLiteral("不存在")));
    orv_mysql_close(connection);
}
