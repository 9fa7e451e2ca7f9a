/*
 * Lays out the editing fields of a client and converts between them and the data: set_fields()
 * shows checked values, input() returns what is typed. Nothing is validated here; callers pass
 * input() to check_client_input(). The deal type is the one field that drives another, as
 * show_unit() sets the budget's unit from it.
 */
#include "client_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace clients {
namespace {

QLineEdit* line(const QString& name, int length, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    return edit;
}

}  // namespace

// The lengths given here and the limits set below repeat those that check_client_input() enforces
// (32, 200, 20 rooms), so a change to one needs the other. The budgets' 16 characters leave room
// for the largest amount, 9999999999.99, which takes 13.
ClientForm::ClientForm(const QStringList& districts, QWidget* parent)
    : QWidget(parent),
      name_(line(QStringLiteral("姓名"), 32, this)),
      phone_(line(QStringLiteral("电话"), 32, this)),
      deal_type_(new QComboBox(this)),
      district_(new QComboBox(this)),
      rooms_(new QSpinBox(this)),
      budget_min_(line(QStringLiteral("预算下限"), 16, this)),
      budget_max_(line(QStringLiteral("预算上限"), 16, this)),
      unit_(new QLabel(this)),
      wish_(line(QStringLiteral("其他要求"), 200, this)) {
    deal_type_->setObjectName(QStringLiteral("交易类型"));
    // The label is for reading only; the item's data, 买 or 租, is what set_fields() searches for
    // and input() returns.
    deal_type_->addItem(QStringLiteral("买（出售房源）"), buying);
    deal_type_->addItem(QStringLiteral("租（出租房源）"), renting);
    district_->setObjectName(QStringLiteral("区域"));
    district_->setEditable(true);
    // The blank first entry stands for any district and lets the placeholder 不限 show.
    district_->addItem(QString());
    district_->addItems(districts);
    district_->lineEdit()->setPlaceholderText(QStringLiteral("不限"));
    district_->lineEdit()->setMaxLength(32);
    rooms_->setObjectName(QStringLiteral("居室"));
    rooms_->setRange(0, 20);
    // Shown in place of the minimum, so 0 reads as 不限 and not as "0 室".
    rooms_->setSpecialValueText(QStringLiteral("不限"));
    rooms_->setSuffix(QStringLiteral(" 室"));
    budget_min_->setPlaceholderText(QStringLiteral("不限"));
    budget_max_->setPlaceholderText(QStringLiteral("不限"));
    unit_->setObjectName(QStringLiteral("预算单位"));
    // Connected after the items are in, so adding them does not trigger the slot; the direct call
    // then sets the unit for the initial choice.
    connect(deal_type_, &QComboBox::currentIndexChanged, this, &ClientForm::show_unit);
    show_unit();

    auto* budget = new QHBoxLayout;
    budget->addWidget(budget_min_, 1);
    budget->addWidget(new QLabel(QStringLiteral("至"), this));
    budget->addWidget(budget_max_, 1);
    budget->addWidget(unit_);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("姓名："), name_);
    form->addRow(QStringLiteral("电话："), phone_);
    form->addRow(QStringLiteral("交易类型："), deal_type_);
    form->addRow(QStringLiteral("区域："), district_);
    form->addRow(QStringLiteral("居室："), rooms_);
    form->addRow(QStringLiteral("预算："), budget);
    form->addRow(QStringLiteral("其他要求："), wish_);
}

void ClientForm::set_fields(const ClientFields& fields) {
    name_->setText(fields.name);
    phone_->setText(fields.phone);
    // findData() gives -1 for an unknown deal type, which becomes 0 and so selects 买.
    deal_type_->setCurrentIndex(std::max(0, deal_type_->findData(fields.deal_type)));
    // Sets the text and not an index, since a stored district need not be among the choices
    // offered.
    district_->setEditText(fields.district);
    rooms_->setValue(fields.rooms);
    budget_min_->setText(optional_number_text(fields.budget_min));
    budget_max_->setText(optional_number_text(fields.budget_max));
    wish_->setText(fields.wish);
}

// Returns raw, untrimmed text. Rooms at 0 become "", which the check reads as any number.
ClientInput ClientForm::input() const {
    return {name_->text(),
            phone_->text(),
            deal_type_->currentData().toString(),
            district_->currentText(),
            rooms_->value() > 0 ? QString::number(rooms_->value()) : QString(),
            budget_min_->text(),
            budget_max_->text(),
            wish_->text()};
}

// The label for buying is 万元, while budget_unit() gives the shorter 万 for running text.
void ClientForm::show_unit() {
    unit_->setText(deal_type_->currentData().toString() == renting ? QStringLiteral("元/月") : QStringLiteral("万元"));
}

}  // namespace clients
