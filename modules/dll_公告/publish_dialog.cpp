/*
 * Lets an employee write a notice and publish it. Input is checked locally first, and only a
 * notice that passes is sent to the database; messages from both steps are shown the same way. The
 * dialog closes as accepted only after the database has taken the notice, and its callers rely on
 * that result.
 */
#include "publish_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "module_kit/module_window.h"
#include "notice_store.h"
#include "platform/window/message_box.h"

namespace notices {
namespace {
constexpr int title_length = 200;   // notices.title
// GBK takes at most two bytes for a character, so 20000 characters need at most 40000 bytes.
constexpr int body_length = 20000;  // well inside notices.body (TEXT, 65535 bytes in GBK)
}  // namespace

// Returns the first fault found, or an empty string when there is none. The title is measured
// without surrounding blanks, the body with them: a body of exactly 20000 passes, 20001 is
// refused.
QString check_notice(const QString& title, const QString& body) {
    if (title.trimmed().isEmpty()) return QStringLiteral("请填写“标题”。");
    if (title.trimmed().size() > title_length) return QStringLiteral("“标题”不能超过%1个字。").arg(title_length);
    if (body.trimmed().isEmpty()) return QStringLiteral("请填写“正文”。");
    if (body.size() > body_length) return QStringLiteral("“正文”不能超过%1个字。").arg(body_length);
    return QString();
}

PublishDialog::PublishDialog(const module_kit::ModuleContext& context)
    : context_(context), title_(new QLineEdit(this)), body_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("发布公告"));
    setWindowTitle(QStringLiteral("发布公告"));
    title_->setObjectName(QStringLiteral("标题"));
    title_->setMaxLength(title_length);
    body_->setObjectName(QStringLiteral("正文"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("发布"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("发布"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("取消"));
    // Connected to publish() and not to accept(), so that a refused notice does not close the
    // dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &PublishDialog::publish);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("标题："), title_);
    form->addRow(QStringLiteral("正文："), body_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    module_kit::dress_dialog(*this, QSize(560, 400));
}

// One string carries the fault of either step: the database is called only while it is still
// empty. On a fault the method returns with the dialog open and the typed text intact, ready for
// correction and another try.
void PublishDialog::publish() {
    QString fault = check_notice(title_->text(), body_->toPlainText());
    if (fault.isEmpty())
        fault = publish_notice(context_.connection, context_.token, title_->text(), body_->toPlainText());
    if (!fault.isEmpty()) {
        platform::message_box(this, fault, windowTitle(), platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    platform::message_box(this, QStringLiteral("公告已发布。"), windowTitle(), platform::MessageIcon::information,
                          platform::MessageButtons::ok);
    // Makes exec() return Accepted, which the exported publish function reports as 1.
    accept();
}

}  // namespace notices
