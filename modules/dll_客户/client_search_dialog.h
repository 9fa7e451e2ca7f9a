#pragma once
// 客户查询: clients found by part of the name or phone, deal type, district, bedrooms and a price their
// budget covers; a row opens the client's details window.
#include <QDialog>

#include "module_kit/module_context.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace module_kit {
class RecordTable;
}

namespace clients {

class ClientSearchDialog : public QDialog {
public:
    explicit ClientSearchDialog(const module_kit::ModuleContext& context);

    // Lists the clients the filter finds; a price that is no number is refused with a message.
    void search();

private:
    void open(int id);

    module_kit::ModuleContext context_;
    QLineEdit* text_;
    QComboBox* deal_type_;
    QComboBox* district_;
    QSpinBox* rooms_;
    QLineEdit* price_;
    module_kit::RecordTable* found_;
};

}  // namespace clients
