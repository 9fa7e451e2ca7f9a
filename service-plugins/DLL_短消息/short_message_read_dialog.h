#pragma once
// The modal window that shows one short message; a received one can be answered from it.
#include <QDialog>

#include <cstdint>

#include "short_message_store.h"

class ShortMessageReadDialog : public QDialog {
    Q_OBJECT
public:
    // `reader` is the employee reading: a message to him offers 回复, which writes to the sender and
    // closes this window once the answer is sent.
    ShortMessageReadDialog(int32_t connection, const QString& reader, const ShortMessage& message,
                           QWidget* parent = nullptr);

private:
    void reply();

    int32_t connection_;
    QString reader_;
    ShortMessage message_;
};

// Opens a SendDialog to the sender of `message`; true when the answer was sent.
bool answer_short_message(int32_t connection, const QString& reader, const ShortMessage& message, QWidget* parent);
