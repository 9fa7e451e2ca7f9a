#pragma once
// The fields of one client as 客户登记 and the details window edit them: name, phone, deal type,
// district, bedrooms, budget (its unit follows the deal type) and other wishes.
#include <QStringList>
#include <QWidget>

#include "client_requirements.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace clients {

class ClientForm : public QWidget {
public:
    // districts: the choices offered for the district (any text may be typed).
    ClientForm(const QStringList& districts, QWidget* parent);

    void set_fields(const ClientFields& fields);
    ClientInput input() const;

private:
    void show_unit();

    QLineEdit* name_;
    QLineEdit* phone_;
    QComboBox* deal_type_;
    QComboBox* district_;
    QSpinBox* rooms_;
    QLineEdit* budget_min_;
    QLineEdit* budget_max_;
    QLabel* unit_;
    QLineEdit* wish_;
};

}  // namespace clients
