#pragma once
// 公告查询: the notices, newest first, found by part of the title, with whether the employee has read
// each; reading one opens it and records the reading.
#include <QDialog>

#include "module_kit/module_context.h"

class QLineEdit;

namespace module_kit {
class RecordTable;
}

namespace notices {

class NoticeListDialog : public QDialog {
public:
    explicit NoticeListDialog(const module_kit::ModuleContext& context);

    void search();

private:
    void read(int id);

    module_kit::ModuleContext context_;
    QLineEdit* title_;
    module_kit::RecordTable* notices_;
};

}  // namespace notices
