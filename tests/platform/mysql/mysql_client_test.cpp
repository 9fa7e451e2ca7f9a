// The QString wrappers the Shell uses over the MySQL facility.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/mysql/mysql_client.h"
#include "support/test_database.h"

namespace mysql = platform::mysql;
using test_support::TestDatabase;

TEST(MysqlClient, WritesAndReadsChineseTextThroughEscapedLiterals) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);

    const QString name = QStringLiteral("誠'信\\置业");
    ASSERT_TRUE(mysql::execute(connection, QStringLiteral("insert into personnel_file (`员工编号`,`姓名`) values ('1002','%1')")
                                               .arg(mysql::escape(connection, name))))
        << mysql::error(connection).toStdString();
    ASSERT_TRUE(mysql::execute(connection, QStringLiteral("select *, 2147483648 as big from personnel_file")));
    const int32_t result = mysql::take_result(connection);
    ASSERT_GT(result, 0);

    QString text;
    int32_t number = 0;
    int64_t big = 0;
    ASSERT_TRUE(mysql::read_text(result, QStringLiteral("姓名"), text));
    EXPECT_EQ(text, name);
    ASSERT_TRUE(mysql::read_int(result, QStringLiteral("员工编号"), number));
    EXPECT_EQ(number, 1002);
    ASSERT_TRUE(mysql::read_int64(result, QStringLiteral("big"), big));
    EXPECT_EQ(big, 2147483648LL);
    EXPECT_FALSE(mysql::read_text(result, QStringLiteral("职务名称"), text));
    EXPECT_EQ(text, name);
    orv_mysql_free(result);

    EXPECT_FALSE(mysql::execute(connection, QStringLiteral("select `不存在` from personnel_file")));
    EXPECT_TRUE(mysql::error(connection).contains(QStringLiteral("不存在")));
    orv_mysql_close(connection);
}
