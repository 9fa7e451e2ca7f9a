#pragma once
// 发布公告: a notice's title and text; the database records the logged-in employee as its publisher
// and the time it was published.
#include <QDialog>

#include "module_kit/module_context.h"

class QLineEdit;
class QPlainTextEdit;

namespace notices {

// A message naming the field at fault; "" when title and body may be published.
QString check_notice(const QString& title, const QString& body);

class PublishDialog : public QDialog {
public:
    explicit PublishDialog(const module_kit::ModuleContext& context);

private:
    // Publishes and closes; a fault or the database's refusal is shown and the dialog stays.
    void publish();

    module_kit::ModuleContext context_;
    QLineEdit* title_;
    QPlainTextEdit* body_;
};

}  // namespace notices
