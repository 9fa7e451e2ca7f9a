// Values written into statements as literals: each reaches the server as exactly itself.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

#include <QByteArray>

#include <cstdint>

namespace mysql = platform::mysql;
using test_support::TestDatabase;

namespace {

class SqlLiteral : public ::testing::Test {
protected:
    void SetUp() override {
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    TestDatabase database;
    int32_t connection = 0;
};

// Text values on the gbk connection: quotes, backslashes, control characters, NUL, characters whose
// GBK trail byte is a backslash, and LIKE's metacharacters, which a plain literal leaves alone.
TEST_F(SqlLiteral, EveryTextComesBackAsItself) {
    const QString values[] = {
        QStringLiteral("plain"),
        QStringLiteral("O'Brien"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("a\\b\\"),
        QStringLiteral("line\nbreak\rreturn\x1A"
                       "end"),
        QString(QChar(0)) + QStringLiteral("nul") + QChar(0),
        QStringLiteral("誠"),             // D5 5C
        QStringLiteral("礬' or '1'='1"),  // B5 5C, then a quote
        QStringLiteral("誠\\'); drop table gly; -- "),
        QStringLiteral("50%_off\\%"),
        QStringLiteral("宏远地产·陈先生"),
        QString(),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(platform::to_gbk(value).toHex().toStdString());
        const QString literal = mysql::string_literal(connection, value);
        EXPECT_EQ(mysql::checked_string_literal(connection, value), literal);
        // Written before a connection is at hand, the body is the connection's own escaping.
        EXPECT_EQ(QLatin1Char('\'') + mysql::escaped_text(value) + QLatin1Char('\''), literal);

        const mysql::RowReader rows(connection, QStringLiteral("select hex(%1) as h, %1 as v").arg(literal));
        ASSERT_TRUE(rows.on_row()) << orv_mysql_error(connection);
        EXPECT_EQ(rows.text(QStringLiteral("h")).toLatin1(), platform::to_gbk(value).toHex().toUpper());
        // A text read back ends at its first NUL; the hex above holds the whole value.
        if (!value.contains(QChar(0))) {
            EXPECT_EQ(rows.text(QStringLiteral("v")), value);
        }
    }
}

// GBK bytes as they are, on the gbk connection and on a utf8mb4 one: the escaping follows the
// connection's charset, so a lead byte never swallows the backslash before a quote.
TEST_F(SqlLiteral, BytesFollowTheConnectionsCharset) {
    const struct {
        const char* charset;
        QByteArray bytes;
    } cases[] = {
        {"gbk", QByteArray("\xD5\x5C", 2)},
        {"gbk", QByteArray("\xD5\x5C'", 3)},
        {"gbk", QByteArray("\xBF'", 2)},
        {"gbk", QByteArray("a\0b'", 4)},
        {"utf8mb4", QByteArray("\xE8\xAA\xA0'\\", 5)},  // 誠 in UTF-8, a quote, a backslash
        {"utf8mb4", QByteArray("\xE5\xAE\x8F\xE8\xBF\x9C \"x\"", 10)},
    };
    const test_support::DatabaseServer server = test_support::database_server();
    const bool through_socket = !server.socket.isEmpty();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.charset) + " " + c.bytes.toHex().toStdString());
        const int32_t on =
            orv_mysql_connect(through_socket ? "" : "127.0.0.1", server.port, server.socket.toUtf8().constData(),
                              server.user.toUtf8().constData(), server.password.toUtf8().constData(),
                              platform::to_gbk(database.name()).constData(), c.charset, 0);
        ASSERT_GT(on, 0) << orv_mysql_connect_error();
        const std::optional<QByteArray> literal = mysql::checked_string_literal(on, c.bytes);
        ASSERT_TRUE(literal.has_value());
        ASSERT_EQ(orv_mysql_execute(on, ("select hex(" + *literal + ") as h").constData()), 1) << orv_mysql_error(on);
        const mysql::RowReader rows(orv_mysql_take_result(on));
        QByteArray hex;
        ASSERT_TRUE(rows.read("h", hex));
        EXPECT_EQ(hex, c.bytes.toHex().toUpper());
        orv_mysql_close(on);
    }
}

TEST_F(SqlLiteral, ABadConnectionEscapesNothing) {
    EXPECT_FALSE(mysql::checked_string_literal(0, QStringLiteral("x")).has_value());
    EXPECT_FALSE(mysql::checked_string_literal(connection + 1000, QByteArray("x")).has_value());
    EXPECT_EQ(mysql::string_literal(0, QStringLiteral("x' or 1=1")), QStringLiteral("''"));
}

TEST(SqlLiteralPattern, APatternFindsTheTextAsTyped) {
    const mysql::Quote quote = [](const QString& value) { return QStringLiteral("<%1>").arg(value); };
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"陈", "<%陈%>"},
        {"50%", "<%50\\%%>"},
        {"a_b", "<%a\\_b%>"},
        {"C:\\", "<%C:\\\\%>"},
        {"a%b_c\\", "<%a\\%b\\_c\\\\%>"},  // the escapes' own backslashes stay single
        {"O'Neil", "<%O'Neil%>"},          // quotes are the quoting function's
    };
    for (const auto& c : cases)
        EXPECT_EQ(quote(mysql::contains_pattern(QString::fromUtf8(c.text))), QString::fromUtf8(c.pattern)) << c.text;
    EXPECT_EQ(mysql::contains_pattern(QStringLiteral("a%b_c\\d")), QStringLiteral("%a\\%b\\_c\\\\d%"));
}

// On the server, the pattern's % _ and \ match only themselves, and quotes stay inside the literal.
TEST_F(SqlLiteral, APatternMatchesItsTextOnTheServer) {
    const struct {
        const char* haystack;
        const char* needle;
        int matches;
    } cases[] = {
        {"price 50% off", "50%", 1}, {"price 500 off", "50%", 0}, {"xa_by", "a_b", 1}, {"axb", "a_b", 0},
        {"C:\\dir", "C:\\", 1},      {"C:dir", "C:\\", 0},        {"老陈家", "陈", 1}, {"O'Neil", "'N", 1},
        {"誠信", "誠", 1},           {"礬石", "誠", 0},           {"anything", "", 1}, {"a\\%b", "\\%", 1},
    };
    const mysql::Quote quote = mysql::connection_quote(connection);
    for (const auto& c : cases) {
        const QString needle = QString::fromUtf8(c.needle);
        const mysql::RowReader rows(
            connection, QStringLiteral("select %1 like %2 as m")
                            .arg(quote(QString::fromUtf8(c.haystack)), quote(mysql::contains_pattern(needle))));
        int32_t matched = -1;
        ASSERT_TRUE(rows.read(QStringLiteral("m"), matched)) << orv_mysql_error(connection);
        EXPECT_EQ(matched, c.matches) << c.haystack << " / " << c.needle;
    }
}

}  // namespace
