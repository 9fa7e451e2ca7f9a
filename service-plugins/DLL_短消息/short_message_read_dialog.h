#pragma once
// Reading one short message and answering it.
#include <QString>

#include <cstdint>

#include "short_message_store.h"

class QWidget;

// Shows the message in a modal window; a message to `reader` offers 回复 (answer_short_message),
// which closes the window once the answer is sent.
void show_short_message(int32_t connection, const QString& reader, const ShortMessage& message, QWidget* parent);

// Opens a SendDialog to the sender of `message`; true when the answer was sent.
bool answer_short_message(int32_t connection, const QString& reader, const ShortMessage& message, QWidget* parent);
