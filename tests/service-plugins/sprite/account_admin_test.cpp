// The administration window behind 用户管理 / 权限设置 / 操作日志, driven as an administrator would.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "../message_box_answerer.h"
#include "dialog_script.h"
#include "platform/system/login_session_token.h"
#include "sprite_test_support.h"

using namespace sprite_tests;
using service_plugin_tests::MessageBoxAnswerer;

namespace {

// Both entries open the dialog titled 对话框_账户管理; the second one opens it on the tab with index 1.
const char accounts_function[] = "1123";
const char rights_function[] = "1124";

class AccountAdministration : public SpriteTest {
protected:
    // The program's login session, as the login plug-in leaves it.
    void log_in_as(const QString& account) {
        // The token has 64 characters and differs only in the last one, taken from the account:
        // 1001 gives 63 times b and then 1, 1003 ends in 3. Accounts that end in the same
        // character would share a token.
        const QByteArray token = QByteArray(63, 'b') + account.right(1).toLatin1();
        // The table receives only the SHA-256 hash, while the process keeps the token itself; both
        // must come from the same bytes for the session to be found. The address written here is
        // the one the operation log shows later.
        database.execute("insert into login_sessions (account, token_hash, address) values ('" + account + "', sha2('" +
                         QString::fromLatin1(token) + "', 256), '10.0.0.9')");
        platform::set_login_session_token(token);
    }
};

template <typename T>
T* named(QDialog& dialog, const char* name) {
    // The search covers children at every depth, so widgets on tabs that are not in front are
    // found too. EXPECT is used because ASSERT cannot leave a function that returns a value.
    T* found = dialog.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Compares the text of column 0. An account that is not in the table leaves the selection as it
// was.
void select_account(QTableWidget& table, const QString& account) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0)->text() == account) table.selectRow(row);
}

}  // namespace

TEST_F(AccountAdministration, AnEmployeeWhoIsNoAdministratorGetsARefusalAndNoWindow) {
    log_in_as(QStringLiteral("1003"));
    MessageBoxAnswerer answerer;
    DialogScript window(QStringLiteral("对话框_账户管理"), {});
    // The answer is 1 for a refusal as well as for an opened window, so the result alone does not
    // tell them apart and the script and the recorded box are checked too.
    EXPECT_EQ(run(accounts_function, "1003"), 1);
    EXPECT_EQ(window.steps_run(), 0);
    EXPECT_FALSE(window.left_open());
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("“账户管理”")));
}

TEST_F(AccountAdministration, AnAdministratorCreatesLocksAndGrantsThroughTheWindowAndSeesTheAudit) {
    // An employee without an account, so that the new account dialog has somebody to offer.
    database.execute(QStringLiteral("insert into personnel_file (`员工编号`, `姓名`) values ('2001', '新同事')"));
    log_in_as(QStringLiteral("1001"));
    MessageBoxAnswerer answerer;
    // The two scripts nest. The first step of the window below clicks the new account button,
    // which opens this dialog, and that click returns only after both steps here have run. Both
    // scripts must therefore exist before run is called.
    DialogScript password(QStringLiteral("对话框_新密码"),
                          {[](QDialog& dialog) {
                               // A password the rules refuse keeps the dialog open.
                               QComboBox* employees = named<QComboBox>(dialog, "组合框_员工");
                               employees->setCurrentIndex(employees->findText(QStringLiteral("2001 新同事")));
                               // Contains the account 2001, which is what gets it refused. The two
                               // fields agree, so a mismatch cannot be the reason.
                               named<QLineEdit>(dialog, "编辑框_新密码")->setText(QStringLiteral("2001abcd"));
                               named<QLineEdit>(dialog, "编辑框_确认密码")->setText(QStringLiteral("2001abcd"));
                               dialog.accept();
                           },
                           [](QDialog& dialog) {
                               QComboBox* employees = named<QComboBox>(dialog, "组合框_员工");
                               // The refused attempt must not reset the chosen employee.
                               EXPECT_EQ(employees->currentText(), QStringLiteral("2001 新同事"));
                               // 1001 already has an account and is not offered again; findText
                               // answers -1 for an absent entry.
                               EXPECT_EQ(employees->findText(QStringLiteral("1001 王建国")), -1);
                               named<QLineEdit>(dialog, "编辑框_新密码")->setText(QStringLiteral("Kollege2026"));
                               named<QLineEdit>(dialog, "编辑框_确认密码")->setText(QStringLiteral("Kollege2026"));
                               dialog.accept();
                           }});
    int account_rows = 0;
    DialogScript window(QStringLiteral("对话框_账户管理"),
                        {[&](QDialog& dialog) {
                             QTableWidget* accounts = named<QTableWidget>(dialog, "表格_账户");
                             account_rows = accounts->rowCount();
                             named<QPushButton>(dialog, "按钮_新建账户")->click();
                             // The refused password adds no row and the accepted one adds exactly
                             // one, already visible when the click returns.
                             EXPECT_EQ(accounts->rowCount(), account_rows + 1);
                             select_account(*accounts, QStringLiteral("1005"));
                             // The account starts unlocked, so there is nothing to unlock. After
                             // locking, the button has to follow without the row being selected
                             // again.
                             EXPECT_FALSE(named<QPushButton>(dialog, "按钮_解锁")->isEnabled());
                             named<QPushButton>(dialog, "按钮_锁定")->click();
                             EXPECT_TRUE(named<QPushButton>(dialog, "按钮_解锁")->isEnabled());
                         },
                         [](QDialog& dialog) {
                             named<QTabWidget>(dialog, "选择夹_账户管理")->setCurrentIndex(1);
                             QComboBox* account = named<QComboBox>(dialog, "组合框_权限账户");
                             account->setCurrentIndex(account->findData(QStringLiteral("1005")));
                             QTreeWidget* tree = named<QTreeWidget>(dialog, "树型框_菜单权限");
                             // The iterator also visits nested entries, so a menu id is found at
                             // whatever level it stands.
                             for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                                 const int id = (*it)->data(0, Qt::UserRole).toInt();
                                 if (id == 1) {
                                     // Already held and left alone: it shows that the account's
                                     // rights were loaded, and it must not count as a grant when
                                     // saving.
                                     EXPECT_EQ((*it)->checkState(0), Qt::Checked);
                                 }
                                 if (id == 11) (*it)->setCheckState(0, Qt::Checked);
                                 if (id == 2) (*it)->setCheckState(0, Qt::Unchecked);
                             }
                             named<QPushButton>(dialog, "按钮_保存权限")->click();
                         },
                         [](QDialog& dialog) {
                             named<QTabWidget>(dialog, "选择夹_账户管理")->setCurrentIndex(2);
                             QTableWidget* audit = named<QTableWidget>(dialog, "表格_操作日志");
                             // One entry each for creating, locking, granting and revoking; the
                             // refused password leaves none. The newest stands first, so row 0 is
                             // the revoked right and row 3 the new account.
                             ASSERT_EQ(audit->rowCount(), 4);
                             EXPECT_EQ(audit->item(0, 2)->text(), QStringLiteral("收回权限"));
                             EXPECT_EQ(audit->item(0, 4)->text(), QStringLiteral("菜单项 2"));
                             EXPECT_EQ(audit->item(3, 2)->text(), QStringLiteral("新建账户"));
                             EXPECT_EQ(audit->item(3, 5)->text(), QStringLiteral("10.0.0.9"));
                             dialog.reject();
                         }});
    EXPECT_EQ(run(accounts_function, "1001"), 1);
    EXPECT_EQ(window.steps_run(), 3);
    EXPECT_FALSE(window.left_open());
    EXPECT_EQ(password.steps_run(), 2);
    // Nothing is scripted for these boxes, so Escape closes them. The refused password comes first
    // and the saved rights second, which also means that locking showed no box in between.
    ASSERT_GE(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("密码不能包含账户名。"));
    EXPECT_EQ(answerer.seen()[1].text, QStringLiteral("账户 1005 的菜单权限已保存（授予 1 项，收回 1 项）。"));

    EXPECT_EQ(database.single("select count(*) from gly where `管理员` = '2001'"), "1");
    EXPECT_EQ(database.single("select `锁定用户` from gly where `管理员` = '1005'"), "1");
    // The save adds 11 and takes away 2, while the rights that were not touched, such as 1 and 7,
    // remain.
    EXPECT_EQ(database.single("select group_concat(menu_id order by menu_id) from menu_rights where account = '1005'"),
              "1,7,8,10,11,12,227,233");
    // Ordered by id the oldest entry comes first, the reverse of the order in the window.
    EXPECT_EQ(database.single("select group_concat(action order by id) from audit_log"),
              "create_account,lock,grant,revoke");
}

TEST_F(AccountAdministration, TheRightsEntryOpensTheWindowOnItsPage) {
    log_in_as(QStringLiteral("1001"));
    DialogScript window(QStringLiteral("对话框_账户管理"), {[](QDialog& dialog) {
                            EXPECT_EQ(named<QTabWidget>(dialog, "选择夹_账户管理")->currentIndex(), 1);
                            // The menu tree is already filled when the window opens, before any
                            // step has chosen an account.
                            EXPECT_GT(named<QTreeWidget>(dialog, "树型框_菜单权限")->topLevelItemCount(), 0);
                            dialog.reject();
                        }});
    EXPECT_EQ(run(rights_function, "1001"), 1);
    EXPECT_EQ(window.steps_run(), 1);
}
