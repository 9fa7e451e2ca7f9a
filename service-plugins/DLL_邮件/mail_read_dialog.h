#pragma once
// Reading one mail and answering it.
#include <QString>

#include <cstdint>

#include "mail_store.h"

class QWidget;

// Shows the mail in a modal window; a mail to `reader` offers 回复 (write_reply), which closes the
// window once the answer is sent.
void show_mail(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent);

// Opens a ComposeDialog that answers `mail` (to its sender, "回复：" + its subject, the mail quoted
// below); true when the answer was sent.
bool write_reply(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent);
