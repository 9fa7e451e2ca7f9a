// Walking and reading recordsets of the MySQL facility.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/text/gbk.h"
#include "support/test_database.h"

#include <string>
#include <vector>

using platform::from_gbk;
using platform::to_gbk;
using test_support::TestDatabase;

namespace {

// Checks how a recordset is walked, read by column name or index, converted and freed through
// integer handles. The fixture gives each test a fresh database with three menu rows and an open
// connection, and its query method turns a statement into a recordset handle that the test frees
// itself. A recordset has a current row, which starts at the first one and is moved by next_row
// and first_row; reads by name or index apply to that row. The rows do not depend on the
// connection after they have been taken.
class MysqlRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        connection = database.connect();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the connection without checking it again.
        ASSERT_GT(connection, 0);
        // Rows 3 and 5 have parent 0 and form the top level; row 8 lies under row 3. The tests
        // below rely on these ids, names and picture numbers.
        database.execute(
            QStringLiteral("insert into sys_menu (id,`上级`,`名称`,`状态图片`,`编号`) values "
                           "(3,0,'房源管理',4,'7'),(5,0,'客户管理',9,'12'),(8,3,'出售登记',0,'')"));
    }
    // The return value is ignored, so a test may close the connection itself; the second close is
    // then merely refused.
    void TearDown() override { orv_mysql_close(connection); }

    // Runs a GBK statement and takes its recordset.
    int32_t query(const QString& sql) {
        // ADD_FAILURE is used because the ASSERT macros cannot appear in a method that returns a
        // value. The 0 returned after a failure is not a valid handle, and callers that assert a
        // positive handle stop there.
        if (orv_mysql_execute(connection, to_gbk(sql).constData()) != 1) {
            ADD_FAILURE() << orv_mysql_error(connection);
            return 0;
        }
        return orv_mysql_take_result(connection);
    }

    TestDatabase database;
    int32_t connection = 0;
};

}  // namespace

TEST_F(MysqlRecordset, StartsOnFirstRowAndWalksToTheEnd) {
    const int32_t result = query(QStringLiteral("select * from sys_menu where `上级`=0 order by id"));
    ASSERT_GT(result, 0);
    EXPECT_EQ(orv_mysql_row_count(result), 2);

    std::vector<QString> names;
    std::vector<int32_t> images;
    // The counter just limits the loop; the position lives in the recordset and moves with
    // next_row. With two rows the second call steps past the end.
    for (int64_t row = 1; row <= orv_mysql_row_count(result); ++row) {
        const char* name = nullptr;
        int32_t image = -1;
        ASSERT_EQ(orv_mysql_read_text(result, to_gbk(QStringLiteral("名称")).constData(), &name), 1);
        ASSERT_EQ(orv_mysql_read_int(result, to_gbk(QStringLiteral("状态图片")).constData(), &image), 1);
        names.push_back(from_gbk(name));
        images.push_back(image);
        orv_mysql_next_row(result);
    }
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("房源管理"), QStringLiteral("客户管理")}));
    EXPECT_EQ(images, (std::vector<int32_t>{4, 9}));

    // Past the end there is no current row: reads fail until first_row moves back.
    const char* value = nullptr;
    // Stepping again from past the end stays there and gives 0.
    EXPECT_EQ(orv_mysql_next_row(result), 0);
    EXPECT_EQ(orv_mysql_read_text(result, "id", &value), 0);
    ASSERT_EQ(orv_mysql_first_row(result), 1);
    ASSERT_EQ(orv_mysql_read_text(result, "id", &value), 1);
    EXPECT_STREQ(value, "3");
    EXPECT_EQ(orv_mysql_free(result), 1);
}

TEST_F(MysqlRecordset, EmptyResultHasNoCurrentRow) {
    const int32_t result = query(QStringLiteral("select * from sys_menu where id=999"));
    ASSERT_GT(result, 0);
    EXPECT_EQ(orv_mysql_row_count(result), 0);
    EXPECT_EQ(orv_mysql_first_row(result), 0);
    // The unusual starting value shows that a failed read leaves the caller's variable untouched.
    int32_t id = 77;
    EXPECT_EQ(orv_mysql_read_int(result, "id", &id), 0);
    EXPECT_EQ(id, 77);
    orv_mysql_free(result);
}

TEST_F(MysqlRecordset, MissingColumnIsNotRead) {
    const int32_t result = query(QStringLiteral("select * from sys_menu order by id"));
    const char* text = "untouched";
    int64_t number = 5;
    EXPECT_EQ(orv_mysql_read_text(result, "no_such_column", &text), 0);
    // 名字 is close to the real column 名称 but is a different name, so the lookup has to fail.
    EXPECT_EQ(orv_mysql_read_int64(result, to_gbk(QStringLiteral("名字")).constData(), &number), 0);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(number, 5);
    // Column names compare without regard to ASCII case, like the server's.
    EXPECT_EQ(orv_mysql_read_text(result, "ID", &text), 1);
    EXPECT_STREQ(text, "3");
    orv_mysql_free(result);
}

TEST_F(MysqlRecordset, ValuesConvertToTheReadersType) {
    // An SQL expression with what the same value must give when read as text, as a 32-bit and as a
    // 64-bit number.
    struct Case {
        const char* expression;
        const char* text;
        int32_t int32;
        int64_t int64;
    };
    // NULL reads successfully, as empty text and 0. Numbers are taken from the start of the text:
    // leading spaces are skipped, '-17x' stops at the x and gives -17, and 3.9 loses its fraction.
    // A value too large for 32 bits is clamped and does not wrap, so 5000000000 becomes
    // 2147483647, while the 64-bit read keeps it whole.
    const Case cases[] = {
        {"NULL", "", 0, 0},
        {"''", "", 0, 0},
        {"'abc'", "abc", 0, 0},
        {"'  42'", "  42", 42, 42},
        {"'-17x'", "-17x", -17, -17},
        {"3.9", "3.9", 3, 3},
        {"5000000000", "5000000000", INT32_MAX, 5000000000LL},
        {"-5000000000", "-5000000000", INT32_MIN, -5000000000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const int32_t result = query(QStringLiteral("select %1 as v").arg(QLatin1String(c.expression)));
        ASSERT_GT(result, 0);
        const char* text = nullptr;
        // Starting from -1 makes an expected 0 proof that the read really wrote a value.
        int32_t int32 = -1;
        int64_t int64 = -1;
        ASSERT_EQ(orv_mysql_read_text(result, "v", &text), 1);
        ASSERT_EQ(orv_mysql_read_int(result, "v", &int32), 1);
        ASSERT_EQ(orv_mysql_read_int64(result, "v", &int64), 1);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(int32, c.int32);
        EXPECT_EQ(int64, c.int64);
        orv_mysql_free(result);
    }
}

TEST_F(MysqlRecordset, ColumnsByIndex) {
    const int32_t result = query(QStringLiteral("select `名称`, NULL as nothing, id from sys_menu where id=5"));
    ASSERT_EQ(orv_mysql_column_count(result), 3);
    EXPECT_EQ(from_gbk(orv_mysql_column_name(result, 0)), QStringLiteral("名称"));
    EXPECT_STREQ(orv_mysql_column_name(result, 2), "id");
    // Three columns have the indexes 0 to 2, so 3 is the first one beyond the end.
    EXPECT_EQ(orv_mysql_column_name(result, 3), nullptr);
    EXPECT_EQ(orv_mysql_column_name(result, -1), nullptr);

    const char* value = nullptr;
    ASSERT_EQ(orv_mysql_read_text_at(result, 0, &value), 1);
    EXPECT_EQ(from_gbk(value), QStringLiteral("客户管理"));
    // A NULL in an existing column is a successful read of empty text, unlike index 3 below, where
    // the read itself fails.
    ASSERT_EQ(orv_mysql_read_text_at(result, 1, &value), 1);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(orv_mysql_read_text_at(result, 3, &value), 0);
    orv_mysql_free(result);
}

TEST_F(MysqlRecordset, FreedAndUnknownHandlesAreRefused) {
    const int32_t result = query(QStringLiteral("select * from sys_menu"));
    ASSERT_GT(result, 0);
    ASSERT_EQ(orv_mysql_free(result), 1);

    for (const int32_t handle : {result, 0, -3, 424242}) {
        SCOPED_TRACE(handle);
        const char* text = nullptr;
        int32_t number = 0;
        EXPECT_EQ(orv_mysql_free(handle), 0);
        EXPECT_EQ(orv_mysql_first_row(handle), 0);
        EXPECT_EQ(orv_mysql_next_row(handle), 0);
        // A refused handle counts zero rows, so a loop bounded by this count does not run.
        EXPECT_EQ(orv_mysql_row_count(handle), 0);
        EXPECT_EQ(orv_mysql_column_count(handle), 0);
        EXPECT_EQ(orv_mysql_read_text(handle, "id", &text), 0);
        EXPECT_EQ(orv_mysql_read_int(handle, "id", &number), 0);
        EXPECT_EQ(orv_mysql_read_text_at(handle, 0, &text), 0);
    }
}

TEST_F(MysqlRecordset, OutlivesItsConnection) {
    const int32_t result = query(QStringLiteral("select `名称` from sys_menu where id=8"));
    ASSERT_GT(result, 0);
    // The close comes before the first read, so the text below must come from rows the recordset
    // holds itself.
    ASSERT_EQ(orv_mysql_close(connection), 1);
    const char* name = nullptr;
    ASSERT_EQ(orv_mysql_read_text(result, to_gbk(QStringLiteral("名称")).constData(), &name), 1);
    EXPECT_EQ(from_gbk(name), QStringLiteral("出售登记"));
    EXPECT_EQ(orv_mysql_free(result), 1);
}
