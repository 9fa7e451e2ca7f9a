#pragma once
// 添加跟进: one contact with a client (date, what came of it) by the logged-in employee; the client is
// chosen here or given by the window that opens it.
#include <QDialog>

#include "module_kit/module_context.h"

class QDateEdit;
class QLabel;
class QPlainTextEdit;

namespace clients {

class ClientPicker;

class FollowUpDialog : public QDialog {
public:
    // client_id 0: the dialog offers the choice of a client; else it is for that client (named
    // client_name).
    FollowUpDialog(const module_kit::ModuleContext& context, int client_id, const QString& client_name);

    int client_id() const;

private:
    // Records the follow-up and closes; a fault or the database's refusal is shown and the dialog stays.
    void save();

    module_kit::ModuleContext context_;
    int client_id_;
    ClientPicker* picker_ = nullptr;
    QDateEdit* date_;
    QPlainTextEdit* note_;
};

}  // namespace clients
