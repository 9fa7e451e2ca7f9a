#pragma once
// The modal window that shows one message, a mail or a short message: its header lines, its text,
// 关闭, and 回复 when the reader may answer it. Add message_read_dialog.cpp and skin_plugin.cpp to the
// sources of a plug-in that uses it.
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// A header line: its label, its value, and the object name of the value's label.
struct MessageHeader {
    QString label;
    QString value;
    QString name;
};

struct MessageView {
    QString title;  // the window's title and object name
    QList<MessageHeader> headers;
    QString text;
    QString text_name;  // the object name of the read-only text
    QSize size;
};

class MessageReadDialog : public QDialog {
public:
    // `reply`, when given, answers the message from this window (its parent) and says whether the
    // answer was sent; the window closes once it was.
    MessageReadDialog(const MessageView& view, std::function<bool(QWidget*)> reply, QWidget* parent = nullptr);
};
