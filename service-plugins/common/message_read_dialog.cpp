/*
 * Builds a read-only window for one message: a row per header, the text below, and a button bar
 * that closes the window or, when the caller passed a reply function, also offers a reply. Labels,
 * object names and size come from the view, so the dialog is not tied to one kind of message.
 */
#include "message_read_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"

MessageReadDialog::MessageReadDialog(const MessageView& view, std::function<bool(QWidget*)> reply, QWidget* parent)
    : QDialog(parent) {
    setObjectName(view.title);
    setWindowTitle(view.title);
    auto* fields = new QFormLayout;
    for (const MessageHeader& header : view.headers) {
        auto* value = new QLabel(header.value, this);
        value->setObjectName(header.name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        fields->addRow(header.label + QStringLiteral("："), value);
    }
    auto* text = new QPlainTextEdit(view.text, this);
    text->setObjectName(view.text_name);
    text->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (reply) {
        // ActionRole makes the box emit neither accepted nor rejected, so a click runs the handler
        // below and does not close the dialog by itself.
        QPushButton* answer = buttons->addButton(QStringLiteral("回复"), QDialogButtonBox::ActionRole);
        answer->setObjectName(QStringLiteral("回复"));
        // reply is captured by value because the parameter is gone once the constructor returns. A
        // true answer closes the dialog as accepted; false leaves it open.
        connect(answer, &QPushButton::clicked, this, [this, reply] {
            if (reply(this)) accept();
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    resize(view.size);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}
