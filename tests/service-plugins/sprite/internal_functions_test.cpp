/*
 * Runs internal functions by number and checks both what their dialogs show and what they leave in
 * the database. The dialogs are modal, so each test prepares a DialogScript before calling run(),
 * which comes back once the dialog has closed. A step finds fields by object name, fills them and
 * presses a button; message boxes opened by that press are closed by a MessageBoxAnswerer, which
 * also keeps their texts in order. Numbers that lead to no working function are checked by the
 * message box they produce and by run() returning 0.
 */
#include <sodium.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "../dialog_frame_check.h"
#include "../message_box_answerer.h"
#include "dialog_script.h"
#include "platform/system/login_session_token.h"
#include "sprite_test_support.h"

using namespace sprite_tests;
using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::MessageBoxAnswerer;

namespace {

// The numbers are passed to run() without the "@" that precedes them in the menu's work path.
const char personal_settings[] = "1127";
const char change_password[] = "1133";

class InternalFunctions : public SpriteTest {
protected:
    // Joins the settings with "/". concat_ws skips NULL columns but keeps empty strings, so an
    // empty last column shows as a trailing slash, as in 正常/否/隐藏窗口/是/1/1/.
    QString settings_of(const QString& employee) const {
        return database.single(
            "select concat_ws('/', `登陆模式`, `主窗口最小化`, `主窗口关闭`, `菜单隐藏`, "
            "`短消息方式`, `界面主题`, `界面外形框位置`) from gxsz where `员工编号`='" +
            employee + "'");
    }
    QString stored_hash(const QString& account) const {
        return database.single("select hash from password_hashes where account='" + account + "'");
    }
};

// A wrong name is reported here together with the name looked for, which a failure further on
// would not show.
QComboBox* combo(QDialog& dialog, const char* name) {
    auto* box = dialog.findChild<QComboBox*>(QString::fromUtf8(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// Gives the value behind the selected entry, the one compared with the database, and not its
// caption.
QString shown_value(QDialog& dialog, const char* name) { return combo(dialog, name)->currentData().toString(); }

// Selects by value. The index is checked first because findData answers -1 for an unknown value,
// and setting that would clear the selection.
void choose(QDialog& dialog, const char* name, const QString& value) {
    QComboBox* box = combo(dialog, name);
    const int index = box->findData(value);
    ASSERT_GE(index, 0) << name << " has no choice " << qPrintable(value);
    box->setCurrentIndex(index);
}

void press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("按钮组"))->button(which)->click();
}

// Ends by pressing Ok, so the dialog's checks run inside this call and it returns only after any
// message box they open has been answered.
void enter_passwords(QDialog& dialog, const QString& old_password, const QString& new_password,
                     const QString& repeated) {
    dialog.findChild<QLineEdit*>(QStringLiteral("编辑框_原密码"))->setText(old_password);
    dialog.findChild<QLineEdit*>(QStringLiteral("编辑框_新密码"))->setText(new_password);
    dialog.findChild<QLineEdit*>(QStringLiteral("编辑框_确认密码"))->setText(repeated);
    press(dialog, QDialogButtonBox::Ok);
}

}  // namespace

TEST_F(InternalFunctions, PersonalSettingsInsertsAMissingRowWithTheDefaultsShown) {
    QStringList shown;
    DialogScript script(QStringLiteral("对话框_个性设置"), {[&](QDialog& dialog) {
                            expect_framed_and_unclipped(dialog);
                            for (const char* name : {"组合框_登陆模式", "组合框_主窗口最小化", "组合框_主窗口关闭",
                                                     "组合框_菜单隐藏", "组合框_短消息方式", "组合框_界面主题"})
                                shown << shown_value(dialog, name);
                            // Three settings are changed after the defaults were noted. The row
                            // stored below therefore mixes these choices with defaults that were
                            // left alone.
                            choose(dialog, "组合框_登陆模式", "正常");
                            choose(dialog, "组合框_短消息方式", "1");
                            choose(dialog, "组合框_界面主题", "1");
                            press(dialog, QDialogButtonBox::Ok);
                        }});
    EXPECT_EQ(run(personal_settings, "1005"), 1);
    EXPECT_EQ(script.steps_run(), 1);
    // False means that Ok really closed the dialog; a refused Ok would have left it for the script
    // to reject.
    EXPECT_FALSE(script.left_open());
    EXPECT_EQ(shown, QStringList({"主窗口最大化", "否", "隐藏窗口", "是", "0", "0"}));
    EXPECT_EQ(settings_of("1005"), "正常/否/隐藏窗口/是/1/1/");
}

TEST_F(InternalFunctions, PersonalSettingsUpdatesAnExistingRowAndCancelChangesNothing) {
    // 1003 is stored as 普通/是/是/退出/0/0 with the panel list |301|-1|.
    QStringList shown;
    // One script serves both calls of run(): the first step closes the first dialog with Ok, and
    // the second step waits for the dialog of the next call.
    DialogScript script(QStringLiteral("对话框_个性设置"), {[&](QDialog& dialog) {
                                                                shown << shown_value(dialog, "组合框_登陆模式")
                                                                      << shown_value(dialog, "组合框_主窗口关闭");
                                                                choose(dialog, "组合框_登陆模式", "主窗口最小化");
                                                                choose(dialog, "组合框_菜单隐藏", "否");
                                                                press(dialog, QDialogButtonBox::Ok);
                                                            },
                                                            [&](QDialog& dialog) {
                                                                choose(dialog, "组合框_界面主题", "1");
                                                                press(dialog, QDialogButtonBox::Cancel);
                                                            }});
    EXPECT_EQ(run(personal_settings, "1003"), 1);
    EXPECT_EQ(shown, QStringList({"正常", "退出"}));  // any other value is shown as its meaning
    // Traced from 普通/是/是/退出/0/0: the login mode was chosen anew, the second value stays 是, the
    // third was shown as 退出 and is stored that way although nobody touched it, and the fourth was
    // set to 否. The panel list, which the steps do not touch, is kept.
    EXPECT_EQ(settings_of("1003"), "主窗口最小化/是/退出/否/0/0/|301|-1|");

    EXPECT_EQ(run(personal_settings, "1003"), 1);
    EXPECT_EQ(script.steps_run(), 2);
    EXPECT_EQ(settings_of("1003"), "主窗口最小化/是/退出/否/0/0/|301|-1|");
    // The existing row was updated; saving did not add a second one.
    EXPECT_EQ(database.single("select count(*) from gxsz where `员工编号`='1003'"), "1");
}

// The password of the program's own login session changes; the rules apply to the new one.
TEST_F(InternalFunctions, ChangePasswordRefusesAWrongOldPasswordAndStoresAnArgon2idHash) {
    // The table holds the SHA-256 of the token while the process holds the token itself, so both
    // must come from the same value for the session to be found as that of 1001.
    const QByteArray token(64, 'a');
    database.execute("insert into login_sessions (account, token_hash) values ('1001', sha2('" +
                     QString::fromLatin1(token) + "', 256))");
    platform::set_login_session_token(token);
    const QString before = stored_hash("1001");
    const QString other_before = stored_hash("1002");
    MessageBoxAnswerer answerer;
    // All five steps run on one dialog: a refused attempt leaves it open, and the next poll
    // carries on with the following step. Only the last attempt closes it. Its password has
    // exactly 8 characters, so the lower limit itself is accepted.
    DialogScript script(
        QStringLiteral("对话框_修改密码"),
        {[&](QDialog& dialog) {
             expect_framed_and_unclipped(dialog);
             enter_passwords(dialog, "demo1002", "新的密码2024", "新的密码2024");
         },
         [&](QDialog& dialog) {
             EXPECT_EQ(stored_hash("1001"), before);
             enter_passwords(dialog, "demo1001", "新的密码2024", "新的密码2025");
         },
         [&](QDialog& dialog) { enter_passwords(dialog, "demo1001", "", ""); },
         [&](QDialog& dialog) { enter_passwords(dialog, "demo1001", "abc12", "abc12"); },
         [&](QDialog& dialog) { enter_passwords(dialog, "demo1001", "新的密码2024", "新的密码2024"); }});
    EXPECT_EQ(run(change_password, "1001"), 1);
    EXPECT_EQ(script.steps_run(), 5);
    EXPECT_FALSE(script.left_open());
    // One message for each attempt, in the order of the steps. The fourth comes from "abc12",
    // which has 5 characters where 8 are needed.
    ASSERT_EQ(answerer.seen().size(), 5u);
    EXPECT_EQ(answerer.seen()[0].text, "原密码不正确。");
    EXPECT_EQ(answerer.seen()[1].text, "两次输入的新密码不一致。");
    EXPECT_EQ(answerer.seen()[2].text, "新密码不能为空。");
    EXPECT_EQ(answerer.seen()[3].text, "密码至少需要 8 个字符。");
    EXPECT_EQ(answerer.seen()[4].icon, QMessageBox::Information);
    EXPECT_EQ(database.single("select concat(actor, '/', action, '/', target) from audit_log"),
              "1001/change_password/1001");

    const QByteArray hash = stored_hash("1001").toLatin1();
    // The prefix fixes the cost as well as the algorithm: 65536 KiB of memory, two passes, one
    // lane.
    EXPECT_TRUE(hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << hash.constData();
    // sodium_init returns 0 the first time and 1 when the library is already initialised, so only
    // a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    const QByteArray password = QStringLiteral("新的密码2024").toUtf8();
    // Returns 0 on a match. The hash was made from the UTF-8 bytes of the password, so the
    // comparison must use the same encoding.
    EXPECT_EQ(crypto_pwhash_str_verify(hash.constData(), password.constData(), password.size()), 0);
    EXPECT_EQ(stored_hash("1002"), other_before);
}

// What internal_functions does not name, or names wrongly, says so without the raw number; a missing
// module is named.
TEST_F(InternalFunctions, NumbersWithoutAWorkingFunctionSaySoWithoutTheirNumber) {
    // Three kinds of entry that cannot work: a module that is not there, a module given as a path,
    // and an empty module with an unknown function name. 4711 is deliberately not inserted, and
    // "abc" below is not a number at all.
    database.execute(
        "insert into internal_functions (number, module_file, function_name) values "
        "(4712, 'dll_不存在.dll', '外部接口_不存在_打开'), (4713, '../../tmp/evil.dll', 'x'), "
        "(4714, '', '没有这个功能')");
    const struct {
        const char* number;
        QString message;
    } cases[] = {
        {"4711", "此功能尚未安装。"},
        {"abc", "此功能尚未安装。"},
        {"4712", "此功能所需的模块 dll_不存在.dll 没有安装，请与管理员联系。"},
        {"4713", "此功能尚未安装。"},
        {"4714", "此功能尚未安装。"},
    };
    for (const auto& c : cases) {
        // A new answerer for each case, so that exactly one message is expected every time.
        MessageBoxAnswerer answerer;
        EXPECT_EQ(run(c.number, "1001"), 0) << c.number;
        ASSERT_EQ(answerer.seen().size(), 1u) << c.number;
        EXPECT_EQ(answerer.seen()[0].text, c.message) << c.number;
    }
}
