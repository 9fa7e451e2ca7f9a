/*
 * Collects one follow-up or viewing and adds it through listing_store. The constructor builds only
 * the inputs the kind and the caller call for, and leaves the pointers of the others null; save()
 * later decides by the same conditions where to take its values from. The dialog closes as
 * accepted only once the store has reported success, so a caller can take Accepted to mean that
 * the record exists.
 */
#include "record_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "listing_store.h"
#include "module_kit/module_window.h"
#include "window_parts.h"

namespace house_listings {

// Also serves as the dialog's object name and as the caption of the records window's add button.
QString add_record_title(RecordKind kind) {
    return kind == RecordKind::follow_ups ? QStringLiteral("添加跟进") : QStringLiteral("添加带看");
}

// Also names the text field, heads the text column of the records window and is quoted in the
// messages of save().
QString record_text_label(RecordKind kind) {
    return kind == RecordKind::follow_ups ? QStringLiteral("跟进内容") : QStringLiteral("客户反馈");
}

RecordDialog::RecordDialog(int32_t connection, QByteArray token, RecordKind kind, int listing_id,
                           const QString& listing_caption, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      token_(std::move(token)),
      kind_(kind),
      listing_id_(listing_id),
      date_(new QDateEdit(QDate::currentDate(), this)),
      text_(new QPlainTextEdit(this)) {
    setObjectName(add_record_title(kind));
    setWindowTitle(add_record_title(kind));
    auto* form = new QFormLayout;
    // With a given listing only its caption is shown and listing_ stays null, which tells save()
    // to use listing_id_.
    if (listing_id > 0) {
        auto* caption = new QLabel(listing_caption, this);
        caption->setObjectName(QStringLiteral("房源"));
        form->addRow(QStringLiteral("房源："), caption);
    } else {
        listing_ = new QComboBox(this);
        listing_->setObjectName(QStringLiteral("房源"));
        // The leading entry carries id 0, which save() refuses, so the user has to make a choice
        // of their own.
        listing_->addItem(QStringLiteral("（请选择房源）"), 0);
        // An empty filter asks for all listings, whatever their status, which is why the status is
        // part of the entry. If the read fails, the leading entry stays alone and nothing can be
        // saved.
        if (const auto listings = find_listings(connection, {}))
            for (const Listing& listing : *listings)
                listing_->addItem(QStringLiteral("%1  %2  %3").arg(listing.code, listing.address, listing.status),
                                  listing.id);
        form->addRow(QStringLiteral("房源："), listing_);
    }
    date_->setObjectName(QStringLiteral("日期"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Keeps future dates out. The records window relies on this when it extends its range to today
    // to show a new record.
    date_->setMaximumDate(QDate::currentDate());
    form->addRow(QStringLiteral("日期："), date_);
    if (kind == RecordKind::viewings) {
        client_ = new QComboBox(this);
        client_->setObjectName(QStringLiteral("客户"));
        // Unlike the listing's entry with id 0, this one is a valid answer and is saved as a
        // viewing without a client.
        client_->addItem(QStringLiteral("（非登记客户）"), 0);
        for (const ClientChoice& client : known_clients(connection))
            client_->addItem(QStringLiteral("%1  %2").arg(client.name, client.phone), client.id);
        form->addRow(QStringLiteral("客户："), client_);
    }
    text_->setObjectName(record_text_label(kind));
    // Tab moves on to the next field instead of entering a tab character.
    text_->setTabChangesFocus(true);
    form->addRow(record_text_label(kind) + QStringLiteral("："), text_);

    auto* save = named_button(QStringLiteral("保存"), QStringLiteral("保存"), this);
    save->setDefault(true);
    auto* cancel = named_button(QStringLiteral("取消"), QStringLiteral("取消"), this);
    connect(save, &QPushButton::clicked, this, &RecordDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    if (listing_ != nullptr)
        listing_->setFocus();
    else
        text_->setFocus();
    module_kit::dress_dialog(*this, QSize(460, 300), parent);
}

// Checks the input, then calls the store. Each failure returns with the dialog still open, so the
// user's text is kept for another try.
void RecordDialog::save() {
    const int listing = listing_ != nullptr ? listing_->currentData().toInt() : listing_id_;
    if (listing <= 0) {
        warn(this, QStringLiteral("请选择“房源”。"));
        return;
    }
    // Measured after trimming, as the store trims too: a text of blanks alone would arrive empty.
    if (text_->toPlainText().trimmed().isEmpty()) {
        warn(this, QStringLiteral("请填写“%1”。").arg(record_text_label(kind_)));
        return;
    }
    // size() counts UTF-16 units, so a common Chinese character counts as one and an emoji outside
    // the basic plane as two: 251 such emoji make 502 and are refused.
    if (text_->toPlainText().trimmed().size() > 500) {
        warn(this, QStringLiteral("“%1”最多500个字符。").arg(record_text_label(kind_)));
        return;
    }
    // client_ exists only for viewings, so it may be used only in that branch.
    const QString refusal = kind_ == RecordKind::follow_ups
                                ? add_follow_up(connection_, token_, listing, date_->date(), text_->toPlainText())
                                : add_viewing(connection_, token_, listing, date_->date(),
                                              client_->currentData().toInt(), text_->toPlainText());
    if (!refusal.isEmpty()) {
        warn(this, refusal);
        return;
    }
    // Set before accept() so that the id is there when exec() returns; after a cancel it is still
    // 0.
    saved_listing_ = listing;
    accept();
}

}  // namespace house_listings
