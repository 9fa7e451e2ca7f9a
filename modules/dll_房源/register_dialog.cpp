/*
 * Collects a new listing in a form, checks it, hands it to the store and closes as accepted once
 * the store reports no refusal. The constructor presets the deal type, adds the agent as a
 * read-only row and connects the buttons. A form problem or a refusal leaves the dialog open with
 * its input, so the user can correct it and try again. The id from the store is kept only after
 * success, so a caller reads it once the dialog was accepted.
 */
#include "register_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "listing_form.h"
#include "listing_store.h"
#include "lists_common/employee_name.h"
#include "module_kit/module_window.h"
#include "window_parts.h"

namespace house_listings {

RegisterDialog::RegisterDialog(int32_t connection, QByteArray token, const QString& employee, const QString& deal_type,
                               QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      token_(std::move(token)),
      form_(new ListingForm(known_districts(connection), true, this)) {
    setObjectName(QStringLiteral("房源登记"));
    setWindowTitle(deal_type + QStringLiteral("房源登记"));
    ListingFields preset;
    preset.deal_type = deal_type;
    form_->set_fields(preset);
    // An employee without a known name still gets a label: the name part is empty and the number
    // stands in the brackets. Both values are filled in by one arg call, so a "%2" inside a name
    // is not replaced.
    auto* agent = new QLabel(
        QStringLiteral("%1（%2）").arg(lists_common::employee_name(connection, employee).value_or(QString()), employee),
        this);
    agent->setObjectName(QStringLiteral("经纪人"));
    form_->rows()->addRow(QStringLiteral("经纪人："), agent);

    auto* save = named_button(QStringLiteral("登记"), QStringLiteral("登记"), this);
    // named_button switched auto-default off, so Enter reaches this button only because it is made
    // the default here.
    save->setDefault(true);
    auto* cancel = named_button(QStringLiteral("取消"), QStringLiteral("取消"), this);
    connect(save, &QPushButton::clicked, this, &RegisterDialog::register_listing);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    layout->addStretch();
    layout->addLayout(buttons);
    form_->setFocus();
    // The height comes from sizeHint, so this has to follow the filling of the layout.
    module_kit::dress_dialog(*this, QSize(440, sizeHint().height()), parent);
}

void RegisterDialog::register_listing() {
    const ListingFields fields = form_->fields();
    const QString problem = listing_fields_problem(fields, true);
    if (!problem.isEmpty()) {
        warn(this, problem);
        return;
    }
    int id = 0;
    // The namespace is needed: inside the class the bare name finds this member, which takes no
    // arguments and hides the free function.
    const QString refusal = house_listings::register_listing(connection_, token_, fields, id);
    if (!refusal.isEmpty()) {
        warn(this, refusal);
        return;
    }
    registered_id_ = id;
    inform(this, QStringLiteral("房源 %1 已登记。").arg(fields.code.trimmed()));
    accept();
}

}  // namespace house_listings
