#pragma once
// 房源查询: listings found by district, deal type, rooms, price range, status and a part of the address
// or code, in a sortable list with their count; a row opens the listing's details.
#include <QByteArray>
#include <QDialog>

#include <cstdint>

#include "listing_search.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace module_kit {
class RecordTable;
}

namespace house_listings {

class SearchDialog : public QDialog {
public:
    SearchDialog(int32_t connection, QByteArray token, QWidget* parent);

    // Runs the search with the filters as they stand; false (with a message) when a filter is wrong.
    bool search();

private:
    void show_price_unit();
    void reset();
    void open_listing(int id);

    int32_t connection_;
    QByteArray token_;
    QComboBox* district_;
    QComboBox* deal_type_;
    QComboBox* rooms_;
    QLineEdit* min_price_;
    QLineEdit* max_price_;
    QLabel* price_unit_;
    QComboBox* status_;
    QLineEdit* text_;
    module_kit::RecordTable* listings_;
};

}  // namespace house_listings
