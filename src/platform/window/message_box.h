#pragma once
// The platform message box: a modal question or notice with an icon and OK, Yes/No or OK/Cancel buttons.
#include <QString>
#include <QWidget>

namespace platform {

enum class MessageIcon { none, information, warning, error, question };
enum class MessageButtons { ok, yes_no, ok_cancel };
enum class MessageAnswer { ok, yes, no, cancel };

// Shows the box over owner (nullptr: the dialog owner of the moment, see dialog_frame.h) and waits for
// the answer. An empty caption shows the application's name. Closing a Yes/No box without
// choosing answers no, an OK/Cancel box cancel.
MessageAnswer message_box(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons);

}  // namespace platform
