/*
 * Lays out the given fields as labelled, selectable texts, adds a read-only text box when there is
 * a longer text, and frames the finished dialog. Everything happens in the constructor, so the
 * caller only has to run it.
 */
#include "module_kit/details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/window/dialog_frame.h"

namespace module_kit {

DetailsDialog::DetailsDialog(const QString& title, const std::vector<Field>& fields, const QString& long_text) {
    setObjectName(QStringLiteral("详情"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const Field& field : fields) {
        auto* value = new QLabel(field.second, this);
        // The field's label doubles as the object name, so two fields with the same label cannot
        // be told apart by name.
        value->setObjectName(field.first);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(field.first + QStringLiteral("："), value);
    }
    layout->addLayout(form);
    if (!long_text.isEmpty()) {
        auto* text = new QPlainTextEdit(long_text, this);
        text->setObjectName(QStringLiteral("正文"));
        text->setReadOnly(true);
        layout->addWidget(text);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it emits rejected and the dialog ends as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    platform::frame_dialog(*this);
}

}  // namespace module_kit
