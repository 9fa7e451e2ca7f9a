#pragma once
// The modal window that shows one mail; a received one can be answered from it.
#include <QDialog>

#include <cstdint>

#include "mail_store.h"

class MailReadDialog : public QDialog {
    Q_OBJECT
public:
    // `reader` is the employee reading: a mail to him offers 回复, which writes to the sender and closes
    // this window once the answer is sent.
    MailReadDialog(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent = nullptr);

private:
    void reply();

    int32_t connection_;
    QString reader_;
    Mail mail_;
};

// Opens a ComposeDialog that answers `mail` (to its sender, "回复：" + its subject, the mail quoted
// below); true when the answer was sent.
bool write_reply(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent);
