#pragma once
// 客户登记: a new client of the logged-in employee, checked before the database registers it.
#include <QDialog>

#include "module_kit/module_context.h"

namespace clients {

class ClientForm;

class RegisterDialog : public QDialog {
public:
    explicit RegisterDialog(const module_kit::ModuleContext& context);

private:
    // Registers the client and closes; a fault in a field or the database's refusal is shown and the
    // dialog stays.
    void save();

    module_kit::ModuleContext context_;
    ClientForm* form_;
};

}  // namespace clients
