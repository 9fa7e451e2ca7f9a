/*
 * Edits the database settings in a form: the constructor loads them from one path, and save checks
 * the port and writes them to the other. The two TLS values have no field and wait in members
 * between load and save, because a write covers all keys and would otherwise blank them. A bad
 * port or a failed write shows a message and leaves the dialog open; only a successful write
 * accepts it.
 */
#include "settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/window/dialog_frame.h"
#include "settings_file.h"

namespace {

QLineEdit* named_field(const char* name, const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

// An empty port means the default; anything else must be a port number.
bool valid_port(const QString& text) {
    if (text.trimmed().isEmpty()) return true;
    bool number = false;
    // toInt clears number unless the whole text is an integer: "3306" passes, while "33a", "0" and
    // "65536" are turned down.
    const int port = text.trimmed().toInt(&number);
    return number && port >= 1 && port <= 65535;
}

}  // namespace

SettingsDialog::SettingsDialog(const QString& read_from, const QString& write_to) : path_(write_to) {
    // read_from is needed only here; path_ keeps the target for save.
    const DatabaseSettings settings = read_database_settings(read_from);
    tls_ = settings.tls;
    tls_ca_ = settings.tls_ca;
    setObjectName(QStringLiteral("settings_dialog"));
    setWindowTitle(QStringLiteral("网络设置"));

    host_ = named_field("settings_host", settings.host, this);
    port_ = named_field("settings_port", settings.port, this);
    socket_ = named_field("settings_socket", settings.socket, this);
    user_ = named_field("settings_user", settings.user, this);
    password_ = named_field("settings_password", settings.password, this);
    password_->setEchoMode(QLineEdit::Password);
    charset_ = named_field("settings_charset", settings.charset, this);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("服务器地址："), host_);
    form->addRow(QStringLiteral("端口："), port_);
    form->addRow(QStringLiteral("套接字文件："), socket_);
    form->addRow(QStringLiteral("用户名："), user_);
    form->addRow(QStringLiteral("密码："), password_);
    form->addRow(QStringLiteral("字符集："), charset_);
    layout->addLayout(form);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("settings_message"));
    message_->setWordWrap(true);
    message_->hide();
    layout->addWidget(message_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("settings_ok"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("settings_cancel"));
    // OK goes to save rather than straight to accept, so the dialog cannot close as accepted
    // before the file is written.
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    platform::frame_dialog(*this);
    platform::fix_dialog_size(*this);
}

void SettingsDialog::save() {
    if (!valid_port(port_->text())) {
        message_->setText(QStringLiteral("端口必须是 1 到 65535 之间的数字。"));
        message_->show();
        return;
    }
    // The values are matched to the fields of DatabaseSettings by position. All are QString, so a
    // swapped pair would still compile; keep this order in step with the struct. The password is
    // the one field taken untrimmed, since blanks may belong to it.
    const DatabaseSettings settings{host_->text().trimmed(), port_->text().trimmed(), socket_->text().trimmed(),
                                    user_->text().trimmed(), password_->text(),       charset_->text().trimmed(),
                                    tls_,                    tls_ca_};
    if (!write_database_settings(path_, settings)) {
        message_->setText(QStringLiteral("无法保存设置文件 %1。").arg(path_));
        message_->show();
        return;
    }
    accept();
}
