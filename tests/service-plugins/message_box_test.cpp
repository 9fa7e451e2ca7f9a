#include <gtest/gtest.h>

#include <orvanta_sdk.h>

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
        ASSERT_GT(connection, 0);
        database.execute(
            QStringLiteral("insert into message_texts (code, kind, text) values "
                           "('001_001_00018', 'information', '程序已经在运行'), "
                           "('001_002_00005', 'question', '确定退出吗？'), "
                           "('001_002_00006', 'confirmation', '保存修改？')"));
    }
    void TearDown() override { orv_mysql_close(connection); }

    int32_t show(int32_t on, const char* code, const QString& extra = QString()) const {
        return plugin_function<MessageBoxFunction>("dll_公共接口.dll", "外部接口_信息框")(
            on, code, platform::to_gbk(extra).constData());
    }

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
    const std::vector<Case> cases = {
        {"001_001_00018", QMessageBox::Ok, 0, QMessageBox::Information, QMessageBox::Ok},
        {"001_002_00005", QMessageBox::Yes, 5, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {"001_002_00005", QMessageBox::No, 7, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {"001_002_00006", QMessageBox::Ok, 0, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
        {"001_002_00006", QMessageBox::Cancel, 2, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        MessageBoxAnswerer answerer({c.click});
        EXPECT_EQ(show(connection, c.code), c.expected) << c.code;
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].icon, c.icon);
        EXPECT_EQ(answerer.seen()[0].buttons, c.buttons);
    }
}

TEST_F(MessageBoxByCode, ShowsTheTextUnderTheProductTitle) {
    {
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        show(connection, "001_001_00018", QStringLiteral("张三"));
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("程序已经在运行\n张三"));
        EXPECT_EQ(answerer.seen()[0].title, QStringLiteral("提示"));
    }
    database.execute(QStringLiteral("insert into xtsz (`主标题`) values ('宏远地产办公系统')"));
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    show(connection, "001_001_00018");
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("程序已经在运行"));
    EXPECT_EQ(answerer.seen()[0].title, QStringLiteral("宏远地产办公系统"));
}

TEST_F(MessageBoxByCode, ACodeWithoutTextShowsTheCode) {
    for (int32_t on : {connection, 0}) {
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        EXPECT_EQ(show(on, "001_009_00404"), 0);
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("001_009_00404"));
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Information);
    }
    // A quote in the code is part of the value, not of the statement.
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    EXPECT_EQ(show(connection, "x' or '1'='1"), 0);
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("x' or '1'='1"));
}
