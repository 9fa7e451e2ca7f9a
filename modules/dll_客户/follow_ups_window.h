#pragma once
// 客户跟进: the follow-ups of all clients, newest first, narrowed by part of a client's name or of the
// note and by how far back; adds a follow-up for a client chosen in the dialog, and opens the client
// of a row.
#include <QDialog>

#include "module_kit/module_context.h"

class QComboBox;
class QLineEdit;

namespace module_kit {
class RecordTable;
}

namespace clients {

class FollowUpsWindow : public QDialog {
public:
    explicit FollowUpsWindow(const module_kit::ModuleContext& context);

    void load();

private:
    void add();

    module_kit::ModuleContext context_;
    QLineEdit* text_;
    QComboBox* period_;
    module_kit::RecordTable* follow_ups_;
};

}  // namespace clients
