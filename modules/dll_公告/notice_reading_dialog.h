#pragma once
// Reading one notice: title, publisher, time and text. Opening it records that the employee has read
// the notice; when the database refuses, the window says why below the text.
#include <QDialog>

#include "module_kit/module_context.h"
#include "notice_store.h"

namespace notices {

class NoticeReadingDialog : public QDialog {
public:
    // receipt: "" when the reading was recorded, else why not.
    NoticeReadingDialog(const Notice& notice, const QString& receipt);
};

// Records the reading and shows the notice; false, without a window or a record, when there is no
// such notice.
bool read_notice_window(const module_kit::ModuleContext& context, int id);

}  // namespace notices
