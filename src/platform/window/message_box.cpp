/*
 * Shows a modal QMessageBox and reduces the button pressed to a MessageAnswer. MessageBoxA is a
 * thin layer over message_box: it decodes the flag bits, converts the GBK texts and turns the
 * answer into an ID code.
 */
#include "platform/window/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/window_registry.h"

namespace platform {
namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::warning:
        return QMessageBox::Warning;
    case MessageIcon::error:
        return QMessageBox::Critical;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// The icon bits of MB_* flags.
MessageIcon icon_of(uint32_t type) {
    // The icon is a number held in these four bits, not a set of separate flags, so the masked
    // value is compared whole.
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return MessageIcon::error;
    case MB_ICONQUESTION:
        return MessageIcon::question;
    case MB_ICONWARNING:
        return MessageIcon::warning;
    case MB_ICONINFORMATION:
        return MessageIcon::information;
    default:
        return MessageIcon::none;
    }
}

}  // namespace

MessageAnswer message_box(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons) {
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == MessageButtons::yes_no)
        shown = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MessageButtons::ok_cancel)
        shown = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(box_icon(icon), caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption, text,
                    shown, owner != nullptr ? owner : dialog_owner());
    // Replaces the flags QMessageBox chose for itself; done before exec, while the box is still
    // hidden, because changing flags hides a window.
    box.setWindowFlags(dialog_flags());
    box.exec();
    switch (buttons) {
    case MessageButtons::ok:
        // With a single button, closing the box counts as OK too.
        return MessageAnswer::ok;
    case MessageButtons::yes_no:
        // Only a press of Yes gives yes; closing the box by other means falls to no, the answer
        // that agrees to nothing.
        return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageAnswer::yes : MessageAnswer::no;
    case MessageButtons::ok_cancel:
        break;
    }
    // Reached for ok_cancel only; as above, whatever is not the OK button counts as cancel.
    return box.clickedButton() == box.button(QMessageBox::Ok) ? MessageAnswer::ok : MessageAnswer::cancel;
}

}  // namespace platform

int32_t MessageBoxA(int32_t owner, const char* text, const char* caption, uint32_t type) {
    using platform::MessageAnswer;
    // Yes/No is the only button set told apart; other values of these bits show a lone OK button.
    const platform::MessageButtons buttons =
        (type & 0x0F) == MB_YESNO ? platform::MessageButtons::yes_no : platform::MessageButtons::ok;
    const MessageAnswer answer = platform::message_box(platform::widget(owner), platform::from_gbk(text),
                                                       platform::from_gbk(caption), platform::icon_of(type), buttons);
    switch (answer) {
    case MessageAnswer::yes:
        return IDYES;
    case MessageAnswer::no:
        return IDNO;
    case MessageAnswer::ok:
    case MessageAnswer::cancel:
        // cancel cannot come back here, since ok_cancel is never requested; it shares the OK
        // result so that the switch names every answer.
        break;
    }
    return IDOK;
}
