#pragma once
// The fields of a listing as a form: code, district, address, layout (室 and 厅), area, deal type and
// price with its unit. The register window types a new code; the details window shows the stored one,
// which never changes.
#include <QWidget>

#include "listing_fields.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace house_listings {

class ListingForm : public QWidget {
public:
    ListingForm(const QStringList& districts, bool new_listing, QWidget* parent);

    void set_fields(const ListingFields& fields);
    ListingFields fields() const;
    // The form's layout, for rows a window adds below the fields.
    QFormLayout* rows() const { return rows_; }

private:
    void show_price_unit();

    QFormLayout* rows_;
    QLineEdit* code_edit_ = nullptr;
    QLabel* code_label_ = nullptr;
    QComboBox* district_;
    QLineEdit* address_;
    QSpinBox* rooms_;
    QSpinBox* halls_;
    QLineEdit* area_;
    QComboBox* deal_type_;
    QLineEdit* price_;
    QLabel* price_unit_;
};

}  // namespace house_listings
