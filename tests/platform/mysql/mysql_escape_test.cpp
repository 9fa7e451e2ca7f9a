// Escaping values for SQL literals on a gbk connection.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/text/gbk.h"
#include "support/test_database.h"

#include <QByteArray>

#include <string>
#include <vector>

using test_support::TestDatabase;

namespace {

std::string escaped(int32_t connection, const std::string& value) {
    std::vector<char> out(value.size() * 2 + 1);
    const int32_t length = orv_mysql_escape(connection, value.c_str(), out.data(), int32_t(out.size()));
    EXPECT_GE(length, 0);
    return length < 0 ? std::string() : std::string(out.data(), size_t(length));
}

}  // namespace

// Each value, escaped into a quoted literal, reaches the server as exactly its own bytes: the quote
// cannot end the literal early and the trail byte 0x5C of a GBK character is not taken for a backslash.
TEST(MysqlEscape, EveryValueStaysOneLiteral) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);

    const std::vector<std::string> values = {
        "plain",
        "O'Brien",
        "a\\b",
        "\xD5\x5C",   // 誠: its trail byte is the backslash byte
        "\xD5\x5C'",  // 誠 followed by a quote
        "\xD5\x5C' or '1'='1",
        "\xBF'",  // a lead byte before a quote must not swallow the escape
        "line\nbreak \"dq\" \x1A",
        "",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(QByteArray::fromStdString(value).toHex().toStdString());
        const std::string sql = "select hex('" + escaped(connection, value) + "') as h";
        ASSERT_EQ(orv_mysql_execute(connection, sql.c_str()), 1) << orv_mysql_error(connection);
        const int32_t result = orv_mysql_take_result(connection);
        const char* hex = nullptr;
        ASSERT_EQ(orv_mysql_read_text(result, "h", &hex), 1);
        EXPECT_EQ(QByteArray(hex), QByteArray::fromStdString(value).toHex().toUpper());
        orv_mysql_free(result);
    }
}

TEST(MysqlEscape, GbkCharacterWithBackslashTrailIsKeptWhole) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);
    EXPECT_EQ(platform::to_gbk(QStringLiteral("誠")), QByteArray("\xD5\x5C"));
    EXPECT_EQ(escaped(connection, "\xD5\x5C"), "\xD5\x5C");
    EXPECT_EQ(escaped(connection, "\xD5\x5C'"), "\xD5\x5C\\'");
}

TEST(MysqlEscape, TooSmallBufferIsRefused) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);
    char out[4];
    EXPECT_EQ(orv_mysql_escape(connection, "abc", out, 4), 3);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(orv_mysql_escape(connection, "a'c", out, 4), -1);  // needs 5 bytes with the terminator
    char larger[5];
    EXPECT_EQ(orv_mysql_escape(connection, "a'c", larger, 5), 4);
    EXPECT_STREQ(larger, "a\\'c");
}
