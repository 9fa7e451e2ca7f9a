#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../dialog_frame_check.h"
#include "../plugin_functions.h"
#include "dialog_script.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

using service_plugin_tests::child;
using service_plugin_tests::DialogScript;
using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::plugin_function;

namespace {

using NetworkSettings = orvanta_network_settings_fn;
using ConnectDatabase = orvanta_connect_database_fn;

void set_field(QDialog& dialog, const char* name, const QString& text) {
    if (QLineEdit* field = child<QLineEdit>(dialog, name)) field->setText(text);
}

void click(QDialog& dialog, const char* name) {
    if (QPushButton* button = child<QPushButton>(dialog, name)) QTest::mouseClick(button, Qt::LeftButton);
}

QString field_text(QDialog& dialog, const char* name) {
    QLineEdit* field = child<QLineEdit>(dialog, name);
    return field != nullptr ? field->text() : QString();
}

}  // namespace

// The dialog edits sys_set.edb in the program directory (the test binary's directory). One test owns
// that file, so no other test case races for it; whatever was there before is put back.
class NetworkSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        existed = QFile::exists(path);
        if (existed) saved = platform::read_file(path);
        QFile::remove(path);
    }
    void TearDown() override {
        QFile::remove(path);
        if (existed) platform::write_file(path, saved);
    }

    int32_t run_dialog() const { return plugin_function<NetworkSettings>("欢迎登录.dll", "外部接口_网络设置")(); }

    // Fills in the private test server and presses OK.
    void enter_test_server(QDialog& dialog) const {
        set_field(dialog, "settings_host", QString());
        set_field(dialog, "settings_port", QString::number(server.port));
        set_field(dialog, "settings_socket", server.socket);
        set_field(dialog, "settings_user", server.user);
        set_field(dialog, "settings_password", server.password);
        click(dialog, "settings_ok");
    }

    // True when the connect plug-in opens the test database with the file as written.
    bool connects() const {
        const int32_t connection = plugin_function<ConnectDatabase>("连接数据库.dll", "_接口程序_连接数据库")(
            platform::to_gbk(path).constData(), platform::to_gbk(database.name()).constData());
        if (connection <= 0) return false;
        orv_mysql_close(connection);
        return true;
    }

    // Permission bits of a file only its owner may read and write (Qt reports the owner bits twice).
    static constexpr QFile::Permissions owner_only =
        QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const QString path = platform::program_directory() + QStringLiteral("sys_set.edb");
    bool existed = false;
    QByteArray saved;
    test_support::TestDatabase database;
    test_support::DatabaseServer server = test_support::database_server();
};

TEST_F(NetworkSettingsDialog, OkWritesSettingsTheConnectPluginUsesAndCancelWritesNothing) {
    ASSERT_TRUE(platform::write_file(
        path,
        platform::to_gbk(QStringLiteral(
            "[其他]\r\n说明=保留\r\n[database]\r\nhost=db.example\r\nport=3307\r\nuser=旧用户\r\npassword=old\r\n"))));

    // A bad port is refused in the dialog; then the settings of the test server are entered.
    DialogScript script([&](QDialog& dialog) {
        expect_framed_and_unclipped(dialog);
        EXPECT_EQ(field_text(dialog, "settings_host"), QStringLiteral("db.example"));
        EXPECT_EQ(field_text(dialog, "settings_port"), QStringLiteral("3307"));
        EXPECT_EQ(field_text(dialog, "settings_user"), QStringLiteral("旧用户"));
        EXPECT_EQ(field_text(dialog, "settings_charset"), QStringLiteral("gbk"));
        QLineEdit* password = child<QLineEdit>(dialog, "settings_password");
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);

        set_field(dialog, "settings_port", QStringLiteral("70000"));
        click(dialog, "settings_ok");
        EXPECT_TRUE(dialog.isVisible());
        QLabel* message = child<QLabel>(dialog, "settings_message");
        EXPECT_TRUE(message != nullptr && message->isVisible() && !message->text().isEmpty());

        enter_test_server(dialog);
    });
    EXPECT_EQ(run_dialog(), 1);
    ASSERT_TRUE(script.ran());

    EXPECT_EQ(QFile::permissions(path), owner_only);
    EXPECT_EQ(platform::read_ini_value(path, QStringLiteral("其他"), QStringLiteral("说明")), QStringLiteral("保留"));
    EXPECT_EQ(platform::read_ini_value(path, QStringLiteral("database"), QStringLiteral("socket")), server.socket);
    EXPECT_EQ(platform::read_ini_value(path, QStringLiteral("database"), QStringLiteral("charset")),
              QStringLiteral("gbk"));
    EXPECT_TRUE(connects());

    // Cancel leaves the file as it is, even after edits.
    const QByteArray written = platform::read_file(path);
    DialogScript cancelled([](QDialog& dialog) {
        set_field(dialog, "settings_user", QStringLiteral("别人"));
        click(dialog, "settings_cancel");
    });
    EXPECT_EQ(run_dialog(), 0);
    EXPECT_EQ(platform::read_file(path), written);

    // Without a file the dialog starts empty (charset gbk) and OK creates the file for its owner only.
    ASSERT_TRUE(QFile::remove(path));
    DialogScript fresh([&](QDialog& dialog) {
        EXPECT_TRUE(field_text(dialog, "settings_host").isEmpty());
        EXPECT_EQ(field_text(dialog, "settings_charset"), QStringLiteral("gbk"));
        enter_test_server(dialog);
    });
    EXPECT_EQ(run_dialog(), 1);
    EXPECT_EQ(QFile::permissions(path), owner_only);
    EXPECT_TRUE(connects());
}
