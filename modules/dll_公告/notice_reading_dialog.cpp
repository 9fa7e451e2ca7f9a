/*
 * Fetches one notice, records that it was read and shows it in a modal window. The outcome of the
 * recording is passed into the dialog as text, so a refusal becomes an extra line in the window
 * and does not stop the employee from reading.
 */
#include "notice_reading_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "module_kit/module_window.h"

namespace notices {
namespace {

// A wrapping label whose text can be copied with the mouse; `name` becomes its object name, and
// `parent` owns it.
QLabel* value(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

}  // namespace

NoticeReadingDialog::NoticeReadingDialog(const Notice& notice, const QString& receipt) {
    setObjectName(QStringLiteral("公告"));
    setWindowTitle(QStringLiteral("公告"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("标题："), value(QStringLiteral("标题"), notice.title, this));
    form->addRow(QStringLiteral("发布人："), value(QStringLiteral("发布人"), notice.author_name, this));
    form->addRow(QStringLiteral("发布时间："), value(QStringLiteral("发布时间"), notice.published.left(16), this));
    auto* body = new QPlainTextEdit(notice.body, this);
    body->setObjectName(QStringLiteral("正文"));
    body->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(body, 1);
    if (!receipt.isEmpty())
        layout->addWidget(value(QStringLiteral("已读记录"), QStringLiteral("未能记录已读：") + receipt, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    module_kit::dress_dialog(*this, QSize(520, 380));
}

// The notice is looked up first, so nothing is recorded for an id that yields none. The reading is
// recorded while the dialog is being constructed, before the window appears, and the result is
// true even if that recording was refused.
bool read_notice_window(const module_kit::ModuleContext& context, int id) {
    const std::optional<Notice> notice = read_notice(context.connection, id);
    if (!notice) return false;
    NoticeReadingDialog dialog(*notice, record_reading(context.connection, context.token, id));
    dialog.exec();
    return true;
}

}  // namespace notices
