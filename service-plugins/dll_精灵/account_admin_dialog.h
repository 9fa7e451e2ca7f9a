#pragma once
// The administration window (用户管理, 权限设置, 操作日志): the accounts with their employee, state, last
// login and presence, with create, reset password, lock, unlock and end sessions; the menu rights of an
// account as a tree of check boxes; the audit log. Every change is an account procedure called with the
// session of this program's login, so the database checks the right and records the action.
#include <QByteArray>
#include <QDialog>
#include <QSet>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTreeWidget;

class AccountAdminDialog : public QDialog {
    Q_OBJECT
public:
    enum class Page { accounts, rights, audit };

    AccountAdminDialog(int32_t connection, QByteArray token, Page page, QWidget* parent);

private:
    QWidget* accounts_page();
    QWidget* rights_page();
    QWidget* audit_page();

    void load_accounts();
    void load_rights();
    void load_audit();
    void show_page(int index);
    // The account of the selected row, "" when none.
    QString selected_account() const;
    void update_buttons();

    void create_account();
    void reset_password();
    void set_locked(bool locked);
    void end_sessions();
    void save_rights();
    // Runs an administrative procedure; says the database's refusal and answers false when it refuses.
    bool administer(const QString& procedure, const QStringList& arguments);
    void say(const QString& text, bool warning);

    int32_t connection_;
    QByteArray token_;
    QTabWidget* tabs_;
    QTableWidget* accounts_;
    QPushButton* reset_button_;
    QPushButton* lock_button_;
    QPushButton* unlock_button_;
    QPushButton* end_sessions_button_;
    QComboBox* rights_account_;
    QTreeWidget* menu_tree_;
    QLabel* rights_note_;
    QSet<int32_t> granted_;
    QTableWidget* audit_;
};
