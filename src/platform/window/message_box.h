#pragma once
// The platform message box: a modal question or notice with an icon and OK or Yes/No buttons.
#include <QString>
#include <QWidget>

namespace platform {

enum class MessageIcon { none, information, warning, error, question };
enum class MessageButtons { ok, yes_no };
enum class MessageAnswer { ok, yes, no };

// Shows the box over owner (nullptr: no owner) and waits for the answer. An empty caption shows the
// application's name. Closing a Yes/No box without choosing answers no.
MessageAnswer message_box(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons);

}  // namespace platform
