/*
 * Registers a new client from a blank form: save() has the input checked, sends it to the database
 * and closes the dialog only if both succeed. The form is the only holder of the data until then.
 */
#include "client_register_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "client_form.h"
#include "client_store.h"
#include "module_kit/module_window.h"
#include "platform/window/message_box.h"

namespace clients {

RegisterDialog::RegisterDialog(const module_kit::ModuleContext& context)
    : context_(context), form_(new ClientForm(read_districts(context.connection), this)) {
    setObjectName(QStringLiteral("客户登记"));
    setWindowTitle(QStringLiteral("客户登记"));
    auto* buttons = new QDialogButtonBox(this);
    // AcceptRole only emits accepted(), which is connected to save() and not to accept(), so
    // pressing 登记 does not close the window by itself.
    QPushButton* save = buttons->addButton(QStringLiteral("登记"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("登记"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RegisterDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    layout->addStretch();
    layout->addWidget(buttons);
    module_kit::dress_dialog(*this, QSize(460, 320));
}

void RegisterDialog::save() {
    const std::variant<ClientFields, QString> checked = check_client_input(form_->input());
    QString fault = std::holds_alternative<QString>(checked) ? std::get<QString>(checked) : QString();
    // Runs only after a passed check, when the variant is sure to hold the fields; the text
    // returned is empty on success.
    if (fault.isEmpty()) fault = register_client(context_.connection, context_.token, std::get<ClientFields>(checked));
    if (!fault.isEmpty()) {
        platform::message_box(this, fault, windowTitle(), platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    // Uses the checked name, which has been trimmed, and not the form's text. accept() comes after
    // the message, so the form is still there behind it.
    platform::message_box(this, QStringLiteral("客户“%1”已登记。").arg(std::get<ClientFields>(checked).name),
                          windowTitle(), platform::MessageIcon::information, platform::MessageButtons::ok);
    accept();
}

}  // namespace clients
