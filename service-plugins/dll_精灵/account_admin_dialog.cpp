#include "account_admin_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "account_overview.h"
#include "account_procedures.h"
#include "new_password_dialog.h"
#include "password_hashing.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"
#include "visible_menu.h"

namespace {

const QString title = QStringLiteral("账户管理");

QTableWidget* table(const QString& name, const QStringList& headers, QWidget* parent) {
    auto* widget = new QTableWidget(0, int(headers.size()), parent);
    widget->setObjectName(name);
    widget->setHorizontalHeaderLabels(headers);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->verticalHeader()->hide();
    widget->verticalHeader()->setDefaultSectionSize(widget->fontMetrics().height() + 8);
    widget->horizontalHeader()->setDefaultSectionSize(96);
    widget->horizontalHeader()->setStretchLastSection(true);
    return widget;
}

// The audit's action names as the window shows them.
QString action_text(const QString& action) {
    static const QHash<QString, QString> texts{
        {QStringLiteral("create_account"), QStringLiteral("新建账户")},
        {QStringLiteral("reset_password"), QStringLiteral("重置密码")},
        {QStringLiteral("change_password"), QStringLiteral("修改密码")},
        {QStringLiteral("lock"), QStringLiteral("锁定")},
        {QStringLiteral("unlock"), QStringLiteral("解锁")},
        {QStringLiteral("grant"), QStringLiteral("授予权限")},
        {QStringLiteral("revoke"), QStringLiteral("收回权限")},
        {QStringLiteral("end_sessions"), QStringLiteral("结束会话")},
        {QStringLiteral("bootstrap_administrator"), QStringLiteral("设立管理员")},
        {QStringLiteral("bootstrap_employee"), QStringLiteral("建立首位管理员的档案")},
        {QStringLiteral("grant_role"), QStringLiteral("授予角色")},
    };
    return texts.value(action, action);
}

void fill_row(QTableWidget& widget, int row, const QStringList& texts) {
    for (int column = 0; column < texts.size(); ++column)
        widget.setItem(row, column, new QTableWidgetItem(texts.at(column)));
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(name);
    return widget;
}

}  // namespace

AccountAdminDialog::AccountAdminDialog(int32_t connection, QByteArray token, Page page, QWidget* parent)
    : QDialog(parent), connection_(connection), token_(std::move(token)) {
    setObjectName(QStringLiteral("对话框_账户管理"));
    setWindowTitle(title);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("选择夹_账户管理"));
    tabs_->addTab(accounts_page(), QStringLiteral("账户"));
    tabs_->addTab(rights_page(), QStringLiteral("菜单权限"));
    tabs_->addTab(audit_page(), QStringLiteral("操作日志"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(close);
    connect(tabs_, &QTabWidget::currentChanged, this, &AccountAdminDialog::show_page);
    load_accounts();
    tabs_->setCurrentIndex(int(page));
    show_page(int(page));
    resize(760, 480);
    platform::frame_dialog(*this, parent);
}

QWidget* AccountAdminDialog::accounts_page() {
    auto* page = new QWidget(this);
    accounts_ = table(QStringLiteral("表格_账户"),
                      {QStringLiteral("账户"), QStringLiteral("姓名"), QStringLiteral("部门"), QStringLiteral("状态"),
                       QStringLiteral("管理员"), QStringLiteral("在线"), QStringLiteral("最近登录")},
                      page);
    connect(accounts_, &QTableWidget::itemSelectionChanged, this, &AccountAdminDialog::update_buttons);
    auto* create = button(QStringLiteral("新建账户…"), QStringLiteral("按钮_新建账户"), page);
    reset_button_ = button(QStringLiteral("重置密码…"), QStringLiteral("按钮_重置密码"), page);
    lock_button_ = button(QStringLiteral("锁定"), QStringLiteral("按钮_锁定"), page);
    unlock_button_ = button(QStringLiteral("解锁"), QStringLiteral("按钮_解锁"), page);
    end_sessions_button_ = button(QStringLiteral("结束会话"), QStringLiteral("按钮_结束会话"), page);
    auto* reload = button(QStringLiteral("刷新"), QStringLiteral("按钮_刷新账户"), page);
    connect(create, &QPushButton::clicked, this, &AccountAdminDialog::create_account);
    connect(reset_button_, &QPushButton::clicked, this, &AccountAdminDialog::reset_password);
    connect(lock_button_, &QPushButton::clicked, this, [this] { set_locked(true); });
    connect(unlock_button_, &QPushButton::clicked, this, [this] { set_locked(false); });
    connect(end_sessions_button_, &QPushButton::clicked, this, &AccountAdminDialog::end_sessions);
    connect(reload, &QPushButton::clicked, this, &AccountAdminDialog::load_accounts);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* widget : {create, reset_button_, lock_button_, unlock_button_, end_sessions_button_, reload})
        buttons->addWidget(widget);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(accounts_, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* AccountAdminDialog::rights_page() {
    auto* page = new QWidget(this);
    rights_account_ = new QComboBox(page);
    rights_account_->setObjectName(QStringLiteral("组合框_权限账户"));
    connect(rights_account_, &QComboBox::currentIndexChanged, this, &AccountAdminDialog::load_rights);
    menu_tree_ = new QTreeWidget(page);
    menu_tree_->setObjectName(QStringLiteral("树型框_菜单权限"));
    menu_tree_->setHeaderHidden(true);
    rights_note_ = new QLabel(page);
    rights_note_->setWordWrap(true);
    auto* save = button(QStringLiteral("保存权限"), QStringLiteral("按钮_保存权限"), page);
    connect(save, &QPushButton::clicked, this, &AccountAdminDialog::save_rights);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("账户"), page));
    top->addWidget(rights_account_, 1);
    top->addWidget(save);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(menu_tree_, 1);
    layout->addWidget(rights_note_);
    return page;
}

QWidget* AccountAdminDialog::audit_page() {
    auto* page = new QWidget(this);
    audit_ = table(QStringLiteral("表格_操作日志"),
                   {QStringLiteral("时间"), QStringLiteral("操作者"), QStringLiteral("操作"), QStringLiteral("对象"),
                    QStringLiteral("说明"), QStringLiteral("地址")},
                   page);
    auto* reload = button(QStringLiteral("刷新"), QStringLiteral("按钮_刷新日志"), page);
    connect(reload, &QPushButton::clicked, this, &AccountAdminDialog::load_audit);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(audit_, 1);
    layout->addWidget(reload, 0, Qt::AlignRight);
    return page;
}

void AccountAdminDialog::show_page(int index) {
    if (index == int(Page::rights)) load_rights();
    if (index == int(Page::audit)) load_audit();
}

void AccountAdminDialog::load_accounts() {
    const QString selected = selected_account();
    const std::optional<QList<AccountRow>> rows = read_accounts(connection_);
    if (!rows) {
        say(QStringLiteral("无法读取账户，请稍后再试。"), true);
        return;
    }
    accounts_->setRowCount(int(rows->size()));
    const QString chosen = rights_account_->currentData().toString();
    rights_account_->blockSignals(true);
    rights_account_->clear();
    for (int row = 0; row < rows->size(); ++row) {
        const AccountRow& account = rows->at(row);
        fill_row(*accounts_, row,
                 {account.account, account.name, account.department,
                  account.locked ? QStringLiteral("已锁定") : QStringLiteral("正常"),
                  account.administrator ? QStringLiteral("是") : QString(),
                  account.on_line ? QStringLiteral("在线") : QString(), account.last_login});
        if (account.account == selected) accounts_->selectRow(row);
        rights_account_->addItem(QStringLiteral("%1 %2").arg(account.account, account.name), account.account);
    }
    rights_account_->setCurrentIndex(std::max(0, rights_account_->findData(chosen)));
    rights_account_->blockSignals(false);
    if (!rows->isEmpty()) accounts_->resizeColumnsToContents();
    update_buttons();
}

void AccountAdminDialog::load_rights() {
    const QString account = rights_account_->currentData().toString();
    menu_tree_->clear();
    if (account.isEmpty()) return;
    const std::optional<QList<MenuEntry>> entries = read_menu_entries(connection_);
    const std::optional<QSet<int32_t>> granted = read_menu_rights(connection_, account);
    if (!entries || !granted) {
        say(QStringLiteral("无法读取菜单权限，请稍后再试。"), true);
        return;
    }
    granted_ = *granted;
    // The whole menu, as an administrator sees it; each entry a check box.
    QSet<int32_t> every_entry;
    for (const MenuEntry& entry : *entries) every_entry.insert(entry.id);
    const VisibleMenu menu(*entries, every_entry);
    const std::function<void(int32_t, QTreeWidgetItem*)> add_children = [&](int32_t parent,
                                                                            QTreeWidgetItem* parent_item) {
        for (const MenuEntry& entry : menu.children(parent)) {
            auto* item = parent_item != nullptr ? new QTreeWidgetItem(parent_item) : new QTreeWidgetItem(menu_tree_);
            item->setText(0, entry.name);
            item->setData(0, Qt::UserRole, entry.id);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, granted_.contains(entry.id) ? Qt::Checked : Qt::Unchecked);
            add_children(entry.id, item);
        }
    };
    add_children(0, nullptr);
    menu_tree_->expandToDepth(0);
    rights_note_->setText(is_administrator(connection_, account).value_or(false)
                              ? QStringLiteral("这是管理员账户：管理员总能看到全部菜单。")
                              : QStringLiteral("勾选的菜单项连同其下级菜单一起授予；上级菜单随之显示。"));
}

void AccountAdminDialog::load_audit() {
    QString refusal;
    const std::optional<QList<QStringList>> rows =
        accounts::call_procedure_rows(connection_, QStringLiteral("read_audit"), token_, {QStringLiteral("200")},
                                      {QStringLiteral("at"), QStringLiteral("actor"), QStringLiteral("action"),
                                       QStringLiteral("target"), QStringLiteral("detail"), QStringLiteral("address")},
                                      refusal);
    if (!rows) {
        say(refusal, true);
        return;
    }
    audit_->setRowCount(int(rows->size()));
    for (int row = 0; row < rows->size(); ++row) {
        QStringList texts = rows->at(row);
        // An empty actor is the system itself: a lock after failed logins, the database administrator.
        if (texts.value(1).isEmpty()) texts[1] = QStringLiteral("系统");
        texts[2] = action_text(texts.value(2));
        fill_row(*audit_, row, texts);
    }
    if (!rows->isEmpty()) audit_->resizeColumnsToContents();
}

QString AccountAdminDialog::selected_account() const {
    const QList<QTableWidgetItem*> items = accounts_->selectedItems();
    if (items.isEmpty()) return QString();
    const QTableWidgetItem* first = accounts_->item(items.first()->row(), 0);
    return first != nullptr ? first->text() : QString();
}

void AccountAdminDialog::update_buttons() {
    const QList<QTableWidgetItem*> items = accounts_->selectedItems();
    const int row = items.isEmpty() ? -1 : items.first()->row();
    const bool locked = row >= 0 && accounts_->item(row, 3)->text() == QStringLiteral("已锁定");
    reset_button_->setEnabled(row >= 0);
    lock_button_->setEnabled(row >= 0 && !locked);
    unlock_button_->setEnabled(row >= 0 && locked);
    end_sessions_button_->setEnabled(row >= 0);
}

void AccountAdminDialog::create_account() {
    const std::optional<QStringList> employees = employees_without_account(connection_);
    if (!employees) {
        say(QStringLiteral("无法读取员工档案，请稍后再试。"), true);
        return;
    }
    if (employees->isEmpty()) {
        say(QStringLiteral("员工档案中的每位员工都已有账户。"), false);
        return;
    }
    NewPasswordDialog dialog(QStringLiteral("新建账户"), *employees, QString(),
                             accounts::min_password_length(connection_), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<QByteArray> hash = accounts::new_password_hash(dialog.password());
    if (!hash) {
        say(QStringLiteral("无法计算密码的摘要，请稍后再试。"), true);
        return;
    }
    if (administer(QStringLiteral("create_account"), {dialog.account(), QString::fromLatin1(*hash)})) load_accounts();
}

void AccountAdminDialog::reset_password() {
    const QString account = selected_account();
    if (account.isEmpty()) return;
    NewPasswordDialog dialog(QStringLiteral("重置密码"), {}, account, accounts::min_password_length(connection_), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<QByteArray> hash = accounts::new_password_hash(dialog.password());
    if (!hash) {
        say(QStringLiteral("无法计算密码的摘要，请稍后再试。"), true);
        return;
    }
    if (administer(QStringLiteral("reset_password"), {account, QString::fromLatin1(*hash)}))
        say(QStringLiteral("账户 %1 的密码已重置。").arg(account), false);
}

void AccountAdminDialog::set_locked(bool locked) {
    const QString account = selected_account();
    if (account.isEmpty()) return;
    if (administer(locked ? QStringLiteral("lock_account") : QStringLiteral("unlock_account"), {account}))
        load_accounts();
}

void AccountAdminDialog::end_sessions() {
    const QString account = selected_account();
    if (account.isEmpty()) return;
    if (platform::message_box(
            this, QStringLiteral("结束账户 %1 的全部会话？其程序下次连接消息服务器时须重新登录。").arg(account), title,
            platform::MessageIcon::question, platform::MessageButtons::ok_cancel) != platform::MessageAnswer::ok)
        return;
    if (administer(QStringLiteral("end_account_sessions"), {account}))
        say(QStringLiteral("账户 %1 的会话已结束。").arg(account), false);
}

void AccountAdminDialog::save_rights() {
    const QString account = rights_account_->currentData().toString();
    if (account.isEmpty()) return;
    QSet<int32_t> wanted;
    for (QTreeWidgetItemIterator it(menu_tree_); *it != nullptr; ++it)
        if ((*it)->checkState(0) == Qt::Checked) wanted.insert((*it)->data(0, Qt::UserRole).toInt());
    const RightsChange change = rights_change(granted_, wanted);
    for (const int32_t id : change.grants)
        if (!administer(QStringLiteral("grant_menu"), {account, QString::number(id)})) return load_rights();
    for (const int32_t id : change.revokes)
        if (!administer(QStringLiteral("revoke_menu"), {account, QString::number(id)})) return load_rights();
    load_rights();
    say(QStringLiteral("账户 %1 的菜单权限已保存（授予 %2 项，收回 %3 项）。")
            .arg(account)
            .arg(change.grants.size())
            .arg(change.revokes.size()),
        false);
}

bool AccountAdminDialog::administer(const QString& procedure, const QStringList& arguments) {
    const QString refusal = accounts::call_procedure(connection_, procedure, token_, arguments);
    if (refusal.isEmpty()) return true;
    say(refusal, true);
    return false;
}

void AccountAdminDialog::say(const QString& text, bool warning) {
    platform::message_box(this, text, title,
                          warning ? platform::MessageIcon::warning : platform::MessageIcon::information,
                          platform::MessageButtons::ok);
}
