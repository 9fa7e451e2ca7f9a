/*
 * Asks for a listing's next status and an optional note, and writes nothing itself. Confirming
 * goes through a check that the status differs from the current one; only then is the dialog
 * accepted. The caller reads status and note from the still existing dialog after that.
 */
#include "status_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "listing_store.h"
#include "module_kit/module_window.h"
#include "window_parts.h"

namespace house_listings {

StatusDialog::StatusDialog(const QString& code, const QString& current, QWidget* parent)
    : QDialog(parent), current_(current), status_(new QComboBox(this)), note_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("变更状态"));
    setWindowTitle(QStringLiteral("变更状态 - %1").arg(code));
    status_->setObjectName(QStringLiteral("新状态"));
    status_->addItems(statuses);
    // indexOf gives -1 for a current status that is not in the list, and max turns that into 0, so
    // the first entry is selected rather than none. That entry then differs from the current
    // status and can be confirmed as it stands.
    status_->setCurrentIndex(std::max(0, int(statuses.indexOf(current))));
    note_->setObjectName(QStringLiteral("说明"));
    note_->setMaxLength(200);
    note_->setPlaceholderText(QStringLiteral("选填，记入跟进记录"));
    auto* form = new QFormLayout;
    auto* now = new QLabel(current, this);
    now->setObjectName(QStringLiteral("当前状态"));
    form->addRow(QStringLiteral("当前状态："), now);
    form->addRow(QStringLiteral("新状态："), status_);
    form->addRow(QStringLiteral("说明："), note_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // OK leads to choose instead of accept, otherwise an unchanged status would close the dialog
    // as confirmed.
    connect(buttons, &QDialogButtonBox::accepted, this, &StatusDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    status_->setFocus();
    module_kit::dress_dialog(*this, QSize(360, sizeHint().height()), parent);
}

QString StatusDialog::status() const { return status_->currentText(); }
QString StatusDialog::note() const { return note_->text(); }

// The comparison uses the status given at construction; the database is not asked again here.
void StatusDialog::choose() {
    if (status() == current_) {
        warn(this, QStringLiteral("请选择与“%1”不同的“新状态”。").arg(current_));
        return;
    }
    accept();
}

}  // namespace house_listings
