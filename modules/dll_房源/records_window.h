#pragma once
// 房源跟进记录 / 带看记录: the follow-ups or viewings of all listings in a date range, optionally of one
// listing (part of its code or address) or only the session employee's own; a record adds with the
// listing picked in the add window, and a row opens its listing's details.
#include <QByteArray>
#include <QDialog>

#include <cstdint>

#include "listing_search.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace module_kit {
class RecordTable;
}

namespace house_listings {

class RecordsWindow : public QDialog {
public:
    RecordsWindow(int32_t connection, QByteArray token, QString employee, RecordKind kind, QWidget* parent);

    // Reads the records the filters name; false (with a message) when they are wrong or the read fails.
    bool search();

private:
    void add_record();
    void open_listing(int id);

    int32_t connection_;
    QByteArray token_;
    QString employee_;
    RecordKind kind_;
    QDateEdit* from_;
    QDateEdit* to_;
    QLineEdit* listing_;
    QCheckBox* own_;
    module_kit::RecordTable* records_ = nullptr;
};

// The window's title: 房源跟进记录 or 带看记录, as the menu names them.
QString records_title(RecordKind kind);

}  // namespace house_listings
