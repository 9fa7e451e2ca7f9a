/*
 * Provides the input widgets for a listing, both for a new one and for one being edited.
 * set_fields() and fields() carry a ListingFields in and out, and the texts leave as typed, since
 * trimming and checking happen in the listing_fields functions. Only one of code_edit_ and
 * code_label_ is created, and the other methods test which one exists. The owner can append rows
 * of its own through rows(), as ListingDialog does for the status.
 */
#include "listing_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "listing_store.h"

namespace house_listings {
namespace {

// The stretch at the end keeps the widgets together on the left instead of spreading them over the
// row.
QHBoxLayout* row_of(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch();
    return row;
}

QSpinBox* count_box(const QString& name, const QString& suffix, int most, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, most);
    box->setSuffix(suffix);
    return box;
}

QLineEdit* number_edit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Room for the largest price the checks allow: "9999999999.99" has 13 characters. The width
    // below is that of 14 zeros plus 16 pixels for the frame and margins.
    edit->setMaxLength(14);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14 + 16);
    return edit;
}

}  // namespace

ListingForm::ListingForm(const QStringList& districts, bool new_listing, QWidget* parent)
    : QWidget(parent),
      rows_(new QFormLayout(this)),
      district_(new QComboBox(this)),
      address_(new QLineEdit(this)),
      rooms_(count_box(QStringLiteral("室"), QStringLiteral(" 室"), 20, this)),
      halls_(count_box(QStringLiteral("厅"), QStringLiteral(" 厅"), 10, this)),
      area_(number_edit(QStringLiteral("面积"), this)),
      deal_type_(new QComboBox(this)),
      price_(number_edit(QStringLiteral("价格"), this)),
      price_unit_(new QLabel(this)) {
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (new_listing) {
        code_edit_ = new QLineEdit(this);
        code_edit_->setObjectName(QStringLiteral("房源编号"));
        code_edit_->setMaxLength(32);
        code_edit_->setPlaceholderText(QStringLiteral("如 FY2501，不可重复"));
        rows_->addRow(QStringLiteral("房源编号："), code_edit_);
        // Giving the form the focus puts the cursor in the code field, the first one to fill in
        // for a new listing.
        setFocusProxy(code_edit_);
    } else {
        code_label_ = new QLabel(this);
        code_label_->setObjectName(QStringLiteral("房源编号"));
        code_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows_->addRow(QStringLiteral("房源编号："), code_label_);
    }
    district_->setObjectName(QStringLiteral("区域"));
    // The known districts are suggestions, and another one can be typed. The call must come before
    // lineEdit() is used below, which returns null for a combo box that is not editable.
    district_->setEditable(true);
    district_->addItems(districts);
    // Adding items to an empty combo box selects the first one. Without this reset a new listing
    // would start with a district nobody chose.
    district_->setCurrentIndex(-1);
    district_->lineEdit()->setMaxLength(32);
    rows_->addRow(QStringLiteral("区域："), district_);
    address_->setObjectName(QStringLiteral("地址"));
    address_->setMaxLength(200);
    rows_->addRow(QStringLiteral("地址："), address_);
    rows_->addRow(QStringLiteral("户型："), row_of({rooms_, halls_}));
    rows_->addRow(QStringLiteral("面积："), row_of({area_, new QLabel(QStringLiteral("平方米"), this)}));
    deal_type_->setObjectName(QStringLiteral("类型"));
    deal_type_->addItems(deal_types);
    rows_->addRow(QStringLiteral("类型："), deal_type_);
    price_unit_->setObjectName(QStringLiteral("价格单位"));
    rows_->addRow(QStringLiteral("价格："), row_of({price_, price_unit_}));
    connect(deal_type_, &QComboBox::currentIndexChanged, this, &ListingForm::show_price_unit);
    // The items were added before the signal was connected, so the first unit has to be set by
    // hand.
    show_price_unit();
}

void ListingForm::set_fields(const ListingFields& fields) {
    if (code_edit_ != nullptr) code_edit_->setText(fields.code);
    if (code_label_ != nullptr) code_label_->setText(fields.code);
    district_->setCurrentText(fields.district);
    address_->setText(fields.address);
    rooms_->setValue(fields.rooms);
    halls_->setValue(fields.halls);
    area_->setText(fields.area);
    // findText() returns -1 for an unknown type, which would leave the box without a selection.
    // max() turns it into 0, the first deal type.
    deal_type_->setCurrentIndex(std::max(0, deal_type_->findText(fields.deal_type)));
    price_->setText(fields.price);
}

ListingFields ListingForm::fields() const {
    // The code is returned for an existing listing too, so that the result can be compared as a
    // whole with the fields that were set.
    return {code_edit_ != nullptr ? code_edit_->text() : code_label_->text(),
            district_->currentText(),
            address_->text(),
            rooms_->value(),
            halls_->value(),
            area_->text(),
            deal_type_->currentText(),
            price_->text()};
}

// Only the unit changes with the deal type. The number typed as the price stays as it is.
void ListingForm::show_price_unit() { price_unit_->setText(price_unit(deal_type_->currentText())); }

}  // namespace house_listings
