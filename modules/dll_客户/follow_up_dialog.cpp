/*
 * Asks for the day and content of one contact with a client and stores it as a follow-up. The
 * constructor either shows the given client's name or adds a picker, and client_id() hides that
 * difference from save() and from the opener. Saving checks the input first, then calls the
 * database, and the dialog is accepted only when both raise no fault.
 */
#include "follow_up_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "client_picker.h"
#include "client_store.h"
#include "module_kit/module_window.h"
#include "platform/window/message_box.h"

namespace clients {
namespace {
// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic
// plane, such as an emoji, counts as two.
constexpr int note_length = 500;  // client_follow_ups.note
}

FollowUpDialog::FollowUpDialog(const module_kit::ModuleContext& context, int client_id, const QString& client_name)
    : context_(context),
      client_id_(client_id),
      date_(new QDateEdit(QDate::currentDate(), this)),
      note_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("添加跟进"));
    setWindowTitle(QStringLiteral("添加跟进"));
    date_->setObjectName(QStringLiteral("跟进日期"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // This limit is fixed when the dialog opens; save() compares with the current day again.
    date_->setMaximumDate(QDate::currentDate());
    note_->setObjectName(QStringLiteral("跟进内容"));
    note_->setPlaceholderText(QStringLiteral("沟通情况、客户反馈、下一步安排"));
    auto* form = new QFormLayout;
    // With a client given, picker_ stays null, and client_id() relies on that to choose its
    // source.
    if (client_id_ > 0) {
        auto* name = new QLabel(client_name, this);
        name->setObjectName(QStringLiteral("客户"));
        form->addRow(QStringLiteral("客户："), name);
    } else {
        picker_ = new ClientPicker(context_.connection, this);
        form->addRow(QStringLiteral("客户："), picker_);
    }
    form->addRow(QStringLiteral("日期："), date_);
    form->addRow(QStringLiteral("内容："), note_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("保存"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("保存"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("取消"));
    // Connected to save() rather than accept(), so that a refused entry leaves the dialog open
    // with the text intact.
    connect(buttons, &QDialogButtonBox::accepted, this, &FollowUpDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    module_kit::dress_dialog(*this, QSize(440, 300));
}

int FollowUpDialog::client_id() const { return picker_ != nullptr ? picker_->client_id() : client_id_; }

void FollowUpDialog::save() {
    const QString note = note_->toPlainText().trimmed();
    QString fault;
    // The checks run in order and only the first fault is shown. The database call is the last
    // branch, so it is reached only with valid input, and its refusal lands in the same variable;
    // an empty string means the follow-up was stored.
    if (client_id() <= 0)
        fault = QStringLiteral("请从列表中选择“客户”。");
    else if (note.isEmpty())
        fault = QStringLiteral("请填写跟进“内容”。");
    else if (note.size() > note_length)
        fault = QStringLiteral("跟进“内容”不能超过%1个字。").arg(note_length);
    else if (date_->date() > QDate::currentDate())
        fault = QStringLiteral("跟进“日期”不能晚于今天。");
    else
        fault = add_follow_up(context_.connection, context_.token, client_id(), date_->date(), note);
    if (!fault.isEmpty()) {
        platform::message_box(this, fault, windowTitle(), platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    accept();
}

}  // namespace clients
