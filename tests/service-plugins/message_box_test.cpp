/*
 * Calls the message box export of dll_公共接口.dll by message code and checks the text, title, icon,
 * buttons and returned number. The call does not return until its box is closed, so a
 * MessageBoxAnswerer has to exist before each call; it presses the scripted button and keeps what
 * it saw for the checks afterwards. The fixture supplies three known rows, one for each kind. The
 * last test reads the rows of the system data, collects the codes quoted in the sources, empties
 * the table and expects the plug-in to show the same texts and buttons without it.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "message_box_answerer.h"
#include "platform/text/gbk.h"
#include "plugin_functions.h"
#include "support/test_database.h"

using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::plugin_function;

namespace {

using MessageBoxFunction = orvanta_message_box_fn;

class MessageBoxByCode : public ::testing::Test {
protected:
    void SetUp() override {
        connection = database.connect();
        // A failed ASSERT here leaves SetUp and GoogleTest skips the test body, so no test calls
        // the plug-in with a connection that was not made.
        ASSERT_GT(connection, 0);
        database.execute(
            QStringLiteral("insert into message_texts (code, kind, text) values "
                           "('001_001_00018', 'information', '程序已经在运行'), "
                           "('001_002_00005', 'question', '确定退出吗？'), "
                           "('001_002_00006', 'confirmation', '保存修改？')"));
    }
    void TearDown() override { orv_mysql_close(connection); }

    // The byte array that to_gbk returns lives until the end of the whole call expression, so the
    // pointer to its data stays valid while the box is open. The code is passed on unconverted,
    // which suits the plain ASCII codes used here.
    int32_t show(int32_t on, const char* code, const QString& extra = QString()) const {
        return plugin_function<MessageBoxFunction>("dll_公共接口.dll", "外部接口_信息框")(
            on, code, platform::to_gbk(extra).constData());
    }

    // Destroyed after TearDown has run, so the connection is closed before its database goes away.
    test_support::TestDatabase database;
    int32_t connection = 0;
};

}  // namespace

TEST_F(MessageBoxByCode, AnswersTheButtonOfItsKind) {
    struct Case {
        const char* code;
        QMessageBox::StandardButton click;
        int32_t expected;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    // A confirmation has the same icon as a question, so the buttons tell the two apart. The
    // returned number depends on the button pressed: Yes gives 5, No gives 7 and Cancel gives 2,
    // while Ok gives 0 for both an information and a confirmation.
    const std::vector<Case> cases = {
        {"001_001_00018", QMessageBox::Ok, 0, QMessageBox::Information, QMessageBox::Ok},
        {"001_002_00005", QMessageBox::Yes, 5, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {"001_002_00005", QMessageBox::No, 7, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {"001_002_00006", QMessageBox::Ok, 0, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
        {"001_002_00006", QMessageBox::Cancel, 2, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        // A new answerer for each case starts with an empty list, so the size of 1 below counts
        // the box of this call alone.
        MessageBoxAnswerer answerer({c.click});
        EXPECT_EQ(show(connection, c.code), c.expected) << c.code;
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].icon, c.icon);
        EXPECT_EQ(answerer.seen()[0].buttons, c.buttons);
    }
}

TEST_F(MessageBoxByCode, ShowsTheTextUnderTheProductTitle) {
    {
        // The block ends this answerer before the next one is made. Two living at once would both
        // watch for the second box, and this one, its only answer used up, could close it with
        // Escape first.
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        show(connection, "001_001_00018", QStringLiteral("张三"));
        ASSERT_EQ(answerer.seen().size(), 1u);
        // The extra text goes on a line of its own below the stored one; without extra text, as in
        // the second call, no line break is left at the end.
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("程序已经在运行\n张三"));
        EXPECT_EQ(answerer.seen()[0].title, QStringLiteral("提示"));
    }
    // Inserted on an open connection between two calls, so the title has to be looked up again and
    // cannot be kept from the first box.
    database.execute(QStringLiteral("insert into xtsz (`主标题`) values ('宏远地产办公系统')"));
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    show(connection, "001_001_00018");
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("程序已经在运行"));
    EXPECT_EQ(answerer.seen()[0].title, QStringLiteral("宏远地产办公系统"));
}

TEST_F(MessageBoxByCode, ACodeWithoutAnyTextSaysWhatIsMissingNotJustTheCode) {
    // The number 0 is no connection at all, and the fallback text has to be the same kind of help
    // there as for a code missing from the table.
    for (int32_t on : {connection, 0}) {
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        EXPECT_EQ(show(on, "001_009_00404"), 0);
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_NE(answerer.seen()[0].text, QStringLiteral("001_009_00404"));
        EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("001_009_00404")));
        EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("orvanta-database upgrade")));
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Information);
    }
    // A quote in the code is part of the value, not of the statement.
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    // Were the quote to end the literal, the condition '1'='1' would match the stored rows and one
    // of their texts would appear. Finding the whole code in the box shows that it was looked up
    // as one value.
    EXPECT_EQ(show(connection, "x' or '1'='1"), 0);
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("x' or '1'='1")));
}

namespace {

struct StoredMessage {
    QString kind;
    QString text;
};

// The rows of `message_texts` the system data brings, by code.
QMap<QString, StoredMessage> system_data_messages() {
    test_support::TestDatabase demo;
    demo.load_demo();
    const int32_t connection = demo.connect();
    QMap<QString, StoredMessage> messages;
    EXPECT_EQ(orv_mysql_execute(connection, "select `code`, `kind`, `text` from `message_texts`"), 1);
    const int32_t rows = orv_mysql_take_result(connection);
    // An answer other than 1 from the first row call, as for an empty result, skips the loop and
    // leaves the map empty.
    for (bool row = orv_mysql_first_row(rows) == 1; row; row = orv_mysql_next_row(rows) == 1) {
        const char* code = nullptr;
        const char* kind = nullptr;
        const char* text = nullptr;
        // Each read is expected to answer 1, so the sum of 3 checks the three columns at once.
        EXPECT_EQ(orv_mysql_read_text(rows, "code", &code) + orv_mysql_read_text(rows, "kind", &kind) +
                      orv_mysql_read_text(rows, "text", &text),
                  3);
        // The texts become QStrings before the next row is fetched, so the map holds no pointer
        // into the result, which is freed below.
        messages.insert(platform::from_gbk(code), {platform::from_gbk(kind), platform::from_gbk(text)});
    }
    orv_mysql_free(rows);
    orv_mysql_close(connection);
    return messages;
}

// Every message code the Shell, the plug-ins and the modules show in their sources.
QSet<QString> codes_in_sources() {
    // Matches a code only as a complete string literal: "001_002_00005" with its quotes counts, a
    // code put together at run time does not. The group leaves the quotes out.
    const QRegularExpression code(QStringLiteral("\"(0\\d\\d_\\d\\d\\d_\\d\\d\\d\\d\\d)\""));
    QSet<QString> codes;
    // The tests folder is not among these, so codes invented for a test, such as 001_009_00404
    // above, do not count as used.
    for (const char* folder : {"src", "service-plugins", "modules", "shared"}) {
        QDirIterator files(QStringLiteral(ORVANTA_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            const QString content = QString::fromUtf8(file.readAll());
            for (auto match = code.globalMatch(content); match.hasNext();) codes.insert(match.next().captured(1));
        }
    }
    return codes;
}

// A kind that is neither of the two, including the empty one of a code without a row, gets Ok
// alone.
QMessageBox::StandardButtons buttons_of_kind(const QString& kind) {
    if (kind == QLatin1String("question")) return QMessageBox::Yes | QMessageBox::No;
    if (kind == QLatin1String("confirmation")) return QMessageBox::Ok | QMessageBox::Cancel;
    return QMessageBox::Ok;
}

}  // namespace

// A database without the rows (one whose system data is missing) still shows each code's text with the
// buttons of its kind, the same as the rows would.
TEST(MessageBoxWithoutRows, ShowsTheSystemDatasTextAndButtonsOfEveryCodeTheProgramUses) {
    const QMap<QString, StoredMessage> stored = system_data_messages();
    const QSet<QString> used = codes_in_sources();
    // Guards against a wrong source directory, with which no code would be found and the
    // comparison would cover the stored rows only.
    ASSERT_FALSE(used.isEmpty());
    test_support::TestDatabase empty;
    empty.execute(QStringLiteral("delete from message_texts"));
    const int32_t connection = empty.connect();
    ASSERT_GT(connection, 0);
    const auto show = plugin_function<MessageBoxFunction>("dll_公共接口.dll", "外部接口_信息框");
    QSet<QString> codes = used;
    // Stored codes that no source quotes are compared as well.
    codes.unite(QSet<QString>(stored.keyBegin(), stored.keyEnd()));
    for (const QString& code : codes) {
        EXPECT_TRUE(stored.contains(code)) << qPrintable(code) << " has no row in the system data";
        // Without scripted answers each box is closed by Escape; the returned number is not looked
        // at here.
        MessageBoxAnswerer answerer;
        show(connection, platform::to_gbk(code).constData(), "");
        ASSERT_EQ(answerer.seen().size(), 1u) << qPrintable(code);
        const StoredMessage expected = stored.value(code);
        EXPECT_EQ(answerer.seen()[0].text, expected.text) << qPrintable(code);
        EXPECT_EQ(answerer.seen()[0].buttons, buttons_of_kind(expected.kind)) << qPrintable(code);
    }
    orv_mysql_close(connection);
}
