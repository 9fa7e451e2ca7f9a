// Reading the rows of a statement through the row reader: walking, NULLs, several columns, empty and
// failed results, and freeing the recordset.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

#include <QStringList>

namespace mysql = platform::mysql;
using test_support::TestDatabase;

namespace {

// Tests the C++ reader that owns a recordset and frees it when it goes out of scope. The fixture
// shares the reader's name, so the tests write mysql::RowReader to reach the class under test. Its
// table holds three rows mixing text, numbers, NULLs and an empty string. A reader is built either
// from a connection and a statement, which it runs itself, or from a handle already taken; valid
// tells whether there is a recordset, and next or next_row moves through it.
class RowReader : public ::testing::Test {
protected:
    void SetUp() override {
        connection = database.connect();
        ASSERT_GT(connection, 0);
        database.execute(
            QStringLiteral("create table reader_rows (id int primary key, `名称` varchar(20) null, "
                           "amount bigint null, note varchar(20) null) default charset gbk"));
        // Row 1 has a NULL amount, row 2 a NULL name and note, and row 3 an empty name that is not
        // NULL. 4294967296 does not fit in 32 bits.
        database.execute(
            QStringLiteral("insert into reader_rows values (1,'誠信',null,'a'),(2,null,4294967296,null),"
                           "(3,'',-7,'c')"));
    }
    void TearDown() override { orv_mysql_close(connection); }

    TestDatabase database;
    int32_t connection = 0;
};

TEST_F(RowReader, WalksEveryRowAndReadsSeveralColumnsWithNullsAsEmpty) {
    mysql::RowReader rows(connection, QStringLiteral("select id, `名称`, amount, note from reader_rows order by id"));
    ASSERT_TRUE(rows.valid()) << orv_mysql_error(connection);
    EXPECT_EQ(rows.row_count(), 3);
    EXPECT_TRUE(rows.on_row());  // a new reader stands on the first row

    QStringList seen;
    // The first call to next stays on the first row, where the reader already stands, and later
    // calls advance. The loop therefore sees row 1 as well.
    while (rows.next()) {
        int32_t id = 0;
        QString name;
        // Row 1 has NULL here, and the -1 must be overwritten with 0.
        int64_t amount = -1;
        ASSERT_TRUE(rows.read(QStringLiteral("id"), id));
        ASSERT_TRUE(rows.read(QStringLiteral("名称"), name));
        ASSERT_TRUE(rows.read(QStringLiteral("AMOUNT"), amount));  // names compare without regard to case
        seen << QStringLiteral("%1|%2|%3|%4").arg(id).arg(name).arg(amount).arg(rows.text(QStringLiteral("note")));
    }
    // The NULL name of row 2 and the empty name of row 3 come out alike, so a reader of the text
    // cannot tell them apart.
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("1|誠信|0|a"), QStringLiteral("2||4294967296|"), QStringLiteral("3||-7|c")}));

    // Past the end nothing reads, and the walk can start again from the first row.
    EXPECT_FALSE(rows.on_row());
    EXPECT_FALSE(rows.next());
    QString value = QStringLiteral("kept");
    EXPECT_FALSE(rows.read(QStringLiteral("id"), value));
    EXPECT_EQ(value, QStringLiteral("kept"));
    // text and number have no way to report failure; without a current row they give an empty
    // string and 0.
    EXPECT_EQ(rows.text(QStringLiteral("id")), QString());
    EXPECT_EQ(rows.number(QStringLiteral("id")), 0);
    ASSERT_TRUE(rows.first_row());
    EXPECT_EQ(rows.number(QStringLiteral("id")), 1);
    // Unlike next, next_row moves on at its first call, so two calls lead from row 1 to row 3 and
    // a third fails.
    EXPECT_TRUE(rows.next_row());
    EXPECT_TRUE(rows.next_row());
    EXPECT_EQ(rows.number(QStringLiteral("id")), 3);
    EXPECT_FALSE(rows.next_row());
}

TEST_F(RowReader, ReadsGbkBytesAsTheyAre) {
    const mysql::RowReader rows(connection, QStringLiteral("select `名称` from reader_rows where id=1"));
    QByteArray bytes;
    // With a byte array as target the value arrives undecoded, and the column name is passed as
    // GBK bytes too.
    ASSERT_TRUE(rows.read(platform::to_gbk(QStringLiteral("名称")).constData(), bytes));
    EXPECT_EQ(bytes, platform::to_gbk(QStringLiteral("誠信")));
    EXPECT_FALSE(rows.read("missing", bytes));
    // A column that is not there fails the read and leaves the value alone.
    int32_t number = 5;
    EXPECT_FALSE(rows.read(QStringLiteral("missing"), number));
    EXPECT_EQ(number, 5);
}

TEST_F(RowReader, AnEmptyResultHasNoRow) {
    mysql::RowReader rows(connection, QStringLiteral("select id, note from reader_rows where id < 0"));
    // An empty recordset is still a valid one; this separates "no rows found" from a statement
    // that failed.
    ASSERT_TRUE(rows.valid());
    EXPECT_EQ(rows.row_count(), 0);
    EXPECT_FALSE(rows.on_row());
    EXPECT_FALSE(rows.first_row());
    EXPECT_FALSE(rows.next());
    QString note;
    EXPECT_FALSE(rows.read(QStringLiteral("note"), note));
}

TEST_F(RowReader, AFailedStatementOrOneWithoutRowsGivesNoReader) {
    // The first statement fails on an unknown column, while the second succeeds but produces no
    // recordset. valid is false for both, so it cannot serve as a test of whether an update
    // worked.
    const struct {
        const char* sql;
    } cases[] = {{"select nothing from reader_rows"}, {"update reader_rows set note='x' where id=3"}};
    for (const auto& c : cases) {
        mysql::RowReader rows(connection, QString::fromUtf8(c.sql));
        EXPECT_FALSE(rows.valid()) << c.sql;
        EXPECT_EQ(rows.row_count(), 0);
        EXPECT_FALSE(rows.on_row());
        EXPECT_FALSE(rows.next());
        EXPECT_EQ(rows.text(QStringLiteral("note")), QString());
    }
    // Confirms that the update took effect although its reader was invalid.
    EXPECT_EQ(database.single(QStringLiteral("select note from reader_rows where id=3")), QStringLiteral("x"));
}

TEST_F(RowReader, TheRecordsetIsFreedWithTheReader) {
    ASSERT_EQ(orv_mysql_execute(connection, "select id from reader_rows"), 1);
    int32_t handle = 0;
    {
        const mysql::RowReader rows(orv_mysql_take_result(connection));
        // The number is kept beyond the reader's life so that the recordset's fate can be checked:
        // freeing it again gives 0 once the reader's scope has ended.
        handle = rows.handle();
        ASSERT_GT(handle, 0);
    }
    EXPECT_EQ(orv_mysql_free(handle), 0);  // already freed

    ASSERT_EQ(orv_mysql_execute(connection, "select id from reader_rows"), 1);
    mysql::RowReader rows(orv_mysql_take_result(connection));
    handle = rows.handle();
    // Frees early, before the scope ends, and leaves the reader invalid.
    rows.free();
    EXPECT_FALSE(rows.valid());
    EXPECT_EQ(orv_mysql_free(handle), 0);
    // A take that finds nothing returns 0, so a reader built from it must be invalid.
    EXPECT_FALSE(mysql::RowReader(0).valid());
}

}  // namespace
