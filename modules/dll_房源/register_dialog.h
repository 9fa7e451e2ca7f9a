#pragma once
// 出售房源登记 / 出租房源登记: a new listing's form with its deal type preset; the caller's employee
// becomes its agent. Registered through register_listing, which refuses a code already in use.
#include <QByteArray>
#include <QDialog>

#include <cstdint>

namespace house_listings {

class ListingForm;

class RegisterDialog : public QDialog {
public:
    RegisterDialog(int32_t connection, QByteArray token, const QString& employee, const QString& deal_type,
                   QWidget* parent);

    // The id of the listing registered, 0 before.
    int registered_id() const { return registered_id_; }

private:
    void register_listing();

    int32_t connection_;
    QByteArray token_;
    ListingForm* form_;
    int registered_id_ = 0;
};

}  // namespace house_listings
