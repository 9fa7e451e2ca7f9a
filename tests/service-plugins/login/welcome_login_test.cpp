/*
 * Opens the login dialog through the plug-in's export, works it like a user and checks what the
 * call leaves behind. The call returns only once the dialog is closed, so each test creates its
 * DialogScript first; the script's timer then acts on the dialog from inside the call. Afterwards
 * the test looks at the decoded answer, the rows of login_sessions and the settings file. Every
 * test has a demo database and a settings directory of its own, so "no session" and "no file" can
 * be checked absolutely.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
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

using WelcomeLogin = orvanta_welcome_login_fn;

// Shared by the tests because a wrong password and an unknown account must give the very same
// text.
const QString wrong_credentials = QStringLiteral("员工编号或密码错误。");

// The demo accounts on a database of their own, and a settings file in a directory of its own.
class WelcomeLoginDialog : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    // Runs before the fixture's members are destroyed, so the connection is closed while the test
    // database object still exists.
    void TearDown() override { orv_mysql_close(connection); }

    QString settings_path() const { return directory.path() + QStringLiteral("/sys_qe.ini"); }

    // Calls the export as the Shell does; the answer decoded.
    QString login(int32_t on, const QString& title = QString(), const QByteArray& picture = QByteArray()) const {
        // The export receives bare pointers into these arrays, so they are kept in locals that
        // outlive the whole modal call. An empty picture is passed as null with size 0.
        const QByteArray title_bytes = platform::to_gbk(title);
        const QByteArray settings_bytes = platform::to_gbk(settings_path());
        const char* answer = plugin_function<WelcomeLogin>("欢迎登录.dll", "外部接口_欢迎登录")(
            on, 1, picture.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(picture.constData()),
            int32_t(picture.size()), title_bytes.constData(), settings_bytes.constData());
        return platform::from_gbk(answer);
    }

    // Counts the rows of all accounts, so 0 means that nobody got a session, not just the account
    // that was tried.
    int session_count() const { return database.single(QStringLiteral("select count(*) from login_sessions")).toInt(); }

    QTemporaryDir directory;
    test_support::TestDatabase database;
    int32_t connection = 0;
};

// Makes one login attempt. The password is typed key by key, and typing adds to what is there,
// hence the clear first. A disabled OK ignores the click, so after a failed attempt the caller
// must wait for ok_enabled() before calling this again.
void enter(QDialog& dialog, const QString& employee, const QString& password) {
    QLineEdit* employee_field = child<QLineEdit>(dialog, "login_employee");
    QLineEdit* password_field = child<QLineEdit>(dialog, "login_password");
    if (employee_field == nullptr || password_field == nullptr) return;
    employee_field->setText(employee);
    password_field->clear();
    QTest::keyClicks(password_field, password);
    QPushButton* ok = child<QPushButton>(dialog, "login_ok");
    if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
}

// Answers the text only while the label is visible; a hidden label counts as no message, whatever
// text it holds.
QString message(QDialog& dialog) {
    QLabel* label = child<QLabel>(dialog, "login_message");
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

// A missing button counts as disabled, and child() has then already failed the test.
bool ok_enabled(QDialog& dialog) {
    QPushButton* ok = child<QPushButton>(dialog, "login_ok");
    return ok != nullptr && ok->isEnabled();
}

void cancel(QDialog& dialog) {
    if (QPushButton* button = child<QPushButton>(dialog, "login_cancel")) QTest::mouseClick(button, Qt::LeftButton);
}

// Encodes a small picture in memory, so the test needs no image file.
QByteArray png_picture() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

TEST_F(WelcomeLoginDialog, AcceptedLoginAnswersEmployeeAndTokenAndStoresOnlyTheTokensDigest) {
    DialogScript script([](QDialog& dialog) {
        QLineEdit* password = child<QLineEdit>(dialog, "login_password");
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        enter(dialog, QStringLiteral("1001"), QStringLiteral("demo1001"));
    });
    const QString answer = login(connection);
    ASSERT_TRUE(script.ran());

    // The answer must be the number, a full-width bar and 64 lowercase hex digits, with nothing
    // before or after. The group captures the token alone.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^1001｜([0-9a-f]{64})$")).match(answer);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(answer);
    const QString token = match.captured(1);
    ASSERT_EQ(session_count(), 1);
    // The digest is taken over the token's 64 characters as text, not over the 32 bytes they
    // spell. Finding the row by this value shows that the database holds the hash in the same
    // lowercase hex form.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(database.single(QStringLiteral("select account from login_sessions where token_hash = '%1'").arg(digest)),
              QStringLiteral("1001"));
    EXPECT_FALSE(database.single(QStringLiteral("select address from login_sessions")).isEmpty());
    // The age is computed inside the database, so the clocks of the test machine and the server
    // need not agree.
    EXPECT_EQ(database.single(QStringLiteral("select timestampdiff(second, created, now()) < 60 from login_sessions")),
              QStringLiteral("1"));

    // The settings file remembers the employee number, never the password or the token.
    const QByteArray settings = platform::read_file(settings_path());
    EXPECT_EQ(platform::read_ini_value(settings_path(), QStringLiteral("login"), QStringLiteral("last_employee")),
              QStringLiteral("1001"));
    // Searches the raw bytes of the whole file, so a password or token under any key or section
    // would be found.
    EXPECT_FALSE(settings.contains("demo1001"));
    EXPECT_FALSE(settings.contains(token.toLatin1()));

    // The next login starts with the remembered number.
    DialogScript next([](QDialog& dialog) {
        QLineEdit* employee = child<QLineEdit>(dialog, "login_employee");
        EXPECT_TRUE(employee != nullptr && employee->text() == QStringLiteral("1001"));
        cancel(dialog);
    });
    EXPECT_EQ(login(connection), QStringLiteral("-1"));
}

TEST_F(WelcomeLoginDialog, WrongPasswordAndUnknownAccountKeepTheDialogOpenAndSlowDownRetries) {
    DialogScript script([](QDialog& dialog) {
        const QSize size_before = dialog.size();
        enter(dialog, QStringLiteral("1001"), QStringLiteral("demo1002"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(message(dialog), wrong_credentials);
        // The message fills room kept for it: the dialog does not jump.
        EXPECT_EQ(dialog.size(), size_before);
        EXPECT_TRUE(child<QLineEdit>(dialog, "login_password")->text().isEmpty());
        // The first failure holds OK back for a second.
        EXPECT_FALSE(ok_enabled(dialog));
        // qWaitFor keeps the event loop running, which the dialog needs to enable OK again; a
        // plain sleep would block it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok_enabled(dialog); }, 3000));

        // An unknown account reads exactly like a wrong password; the second failure waits longer.
        enter(dialog, QStringLiteral("9999"), QStringLiteral("demo9999"));
        EXPECT_EQ(message(dialog), wrong_credentials);
        // 1300 ms is more than the one second of the first hold, so an OK that is still disabled
        // shows that the delay has grown.
        QTest::qWait(1300);
        EXPECT_FALSE(ok_enabled(dialog));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok_enabled(dialog); }, 3000));

        // Quotes in the employee number stay inside the literal.
        enter(dialog, QStringLiteral("1001' or '1'='1"), QStringLiteral("demo1001"));
        EXPECT_EQ(message(dialog), wrong_credentials);
        EXPECT_TRUE(dialog.isVisible());
        cancel(dialog);
    });
    EXPECT_EQ(login(connection), QStringLiteral("-1"));
    EXPECT_EQ(session_count(), 0);
    // Failed attempts followed by a cancel must not leave a remembered number either.
    EXPECT_FALSE(QFile::exists(settings_path()));
}

TEST_F(WelcomeLoginDialog, LockedAccountIsRefusedWithItsOwnTextOnlyToWhoKnowsThePassword) {
    QString shown;
    DialogScript script([&](QDialog& dialog) {
        // The wrong password comes first: the locked account then reads like any other, so the
        // lock is not revealed to someone guessing.
        enter(dialog, QStringLiteral("1012"), QStringLiteral("demo1001"));
        EXPECT_EQ(message(dialog), wrong_credentials);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok_enabled(dialog); }, 3000));
        enter(dialog, QStringLiteral("1012"), QStringLiteral("demo1012"));
        shown = message(dialog);
        EXPECT_TRUE(dialog.isVisible());
        cancel(dialog);
    });
    EXPECT_EQ(login(connection), QStringLiteral("-1"));
    // Also fails if the script never ran, because shown is then still empty.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, wrong_credentials);
    EXPECT_TRUE(shown.contains(QStringLiteral("锁定"))) << qPrintable(shown);
    EXPECT_EQ(session_count(), 0);
}

TEST_F(WelcomeLoginDialog, CancelOrCloseAnswersMinusOneWithTheTitleAndPictureGiven) {
    struct Case {
        QString title;
        QByteArray picture;
        QString window_title;
        bool picture_shown;
        bool close_window;  // else the cancel button
    };
    // An empty title falls back to 登录. Bytes that are no picture must not keep the dialog from
    // opening; it just shows none.
    const std::vector<Case> cases = {
        {QString(), QByteArray(), QStringLiteral("登录"), false, false},
        {QStringLiteral("恒信地产办公系统"), png_picture(), QStringLiteral("恒信地产办公系统"), true, true},
        {QStringLiteral("恒信地产"), QByteArray("not a picture"), QStringLiteral("恒信地产"), false, false},
    };
    for (const Case& c : cases) {
        DialogScript script([&](QDialog& dialog) {
            expect_framed_and_unclipped(dialog);
            EXPECT_EQ(dialog.windowTitle(), c.window_title);
            // Uses findChild rather than child(), which would fail the test when the label is
            // absent; without a picture, that is a valid outcome.
            QLabel* picture = dialog.findChild<QLabel*>(QStringLiteral("login_picture"));
            EXPECT_EQ(picture != nullptr && !picture->pixmap().isNull(), c.picture_shown) << qPrintable(c.window_title);
            if (c.close_window)
                dialog.close();
            else
                cancel(dialog);
        });
        EXPECT_EQ(login(connection, c.title, c.picture), QStringLiteral("-1"));
        EXPECT_TRUE(script.ran());
    }
    EXPECT_EQ(session_count(), 0);
}

TEST_F(WelcomeLoginDialog, UnusableConnectionShowsItsTextAndLetsTheUserCancel) {
    // No connection at all: OK stays disabled.
    DialogScript no_connection([](QDialog& dialog) {
        // The text is there as soon as the dialog opens, before any attempt.
        EXPECT_FALSE(message(dialog).isEmpty());
        EXPECT_FALSE(ok_enabled(dialog));
        cancel(dialog);
    });
    EXPECT_EQ(login(0), QStringLiteral("-1"));

    // A handle that was closed: the attempt fails with the database text, not the password text.
    const int32_t closed = database.connect();
    ASSERT_GT(closed, 0);
    orv_mysql_close(closed);
    DialogScript closed_connection([](QDialog& dialog) {
        enter(dialog, QStringLiteral("1001"), QStringLiteral("demo1001"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(message(dialog).isEmpty());
        EXPECT_NE(message(dialog), wrong_credentials);
        // A database failure does not hold OK back as a wrong password does, so the user may retry
        // at once.
        EXPECT_TRUE(ok_enabled(dialog));
        cancel(dialog);
    });
    EXPECT_EQ(login(closed), QStringLiteral("-1"));
    EXPECT_EQ(session_count(), 0);
}
