#pragma once
// 添加跟进 / 添加带看: a follow-up (date, note) or a viewing (date, client, feedback) of a listing by the
// session's employee. Opened from a listing's details the listing is given; opened from a records
// window the user picks it.
#include <QByteArray>
#include <QDialog>

#include <cstdint>

#include "listing_search.h"

class QComboBox;
class QDateEdit;
class QPlainTextEdit;

namespace house_listings {

class RecordDialog : public QDialog {
public:
    // listing_id 0: the dialog offers the listings to pick from.
    RecordDialog(int32_t connection, QByteArray token, RecordKind kind, int listing_id, const QString& listing_caption,
                 QWidget* parent);

    // The listing the record was added to, 0 before.
    int saved_listing() const { return saved_listing_; }

private:
    void save();

    int32_t connection_;
    QByteArray token_;
    RecordKind kind_;
    int listing_id_;
    QComboBox* listing_ = nullptr;
    QDateEdit* date_;
    QComboBox* client_ = nullptr;
    QPlainTextEdit* text_;
    int saved_listing_ = 0;
};

// The title of the window that adds a record of the kind, and the label of its text.
QString add_record_title(RecordKind kind);
QString record_text_label(RecordKind kind);

}  // namespace house_listings
