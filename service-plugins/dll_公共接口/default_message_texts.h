#pragma once
// The texts the plug-in falls back on when the database has no row in `message_texts` for a code (a
// database without its system data): every code the Shell shows, with the kind and text of its row.
#include <QString>

#include <optional>

#include "message_dialog.h"

struct MessageText {
    MessageKind kind = MessageKind::information;
    QString text;
};

// The built-in text of a code the Shell shows; nothing for any other code.
std::optional<MessageText> default_message_text(const QString& code);

// What a code that has neither a row nor a built-in text shows: the code in a sentence that says
// what is missing, never the bare code.
MessageText unknown_message_text(const QString& code);
